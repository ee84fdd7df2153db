import QtQuick

// Where ComponentAvatarButton poses a figure for its portrait, out of sight, for as long as the picture takes.
Avatar {
    x: -20000
    width: parent.width
    height: parent.height
    closeUp: true
}
