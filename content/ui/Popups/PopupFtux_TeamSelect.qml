import "../Front"

Tour {
    ftuxView: "TeamSelect"
    moves: ["Point"]
}
