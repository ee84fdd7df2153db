import "../Front"

Tour {
    ftuxView: "UserSelect"
    moves: ["Wave"]
}
