import "../Front"

Tour {
    targets: ["", "", "ProgressBar", "avatarRoomButton"]
    moves: ["Wave", "Talk", "Point", "Point"]
}
