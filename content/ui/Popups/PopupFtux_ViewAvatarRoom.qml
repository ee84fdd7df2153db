import "../Front"

Tour {
    ftuxView: "AvatarRoom"
    moves: ["Cheer"]
}
