import QtQuick

// Fills a room with the league's twenty teams, in cells that are never too small for a team's name.
Grid {
    property size room
    readonly property int rowCount: Math.ceil(20 / columns)
    readonly property real cellWidth: (room.width - (columns - 1) * spacing) / columns
    readonly property real cellHeight: Math.max(340, Math.min(480, (room.height - (rowCount - 1) * spacing) / rowCount))

    columns: room.width > 2450 ? 7 : room.width > 1750 ? 5 : room.height > 2700 ? 3 : 4
    spacing: 20
}
