PopupModal {
    icon: "emoji:rocket"
}
