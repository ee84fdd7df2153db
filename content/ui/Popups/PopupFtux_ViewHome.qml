import "../Front"

Tour {
    ftuxView: "Home"
    // The code finds the buttons of the list, since it has to scroll to them.
    targets: ["avatarRoomButton", "ProgressBar", "", "", "", "avatarRoomButton"]
    moves: ["ThumbsUp", "Talk", "Cheer", "Talk", "Cheer", "Wave"]
}
