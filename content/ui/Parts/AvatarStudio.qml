import QtQuick

// Where an AvatarObject3D takes its pictures, out of sight. They have as many pixels as its size would on screen.
Avatar {
    x: -20000
    width: 360
    height: 360
    viewHeight: 2.85
    centre: 1.25
    turn: -16
}
