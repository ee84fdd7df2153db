PopupSettings {
    noUserModalMode: true
}
