import "../Front"

Tour {
    ftuxView: "MyProfile"
    targets: ["achievementPanel", "skillPanel", "editAvatarButton"]
    moves: ["ThumbsUp", "Cheer", "Point"]
}
