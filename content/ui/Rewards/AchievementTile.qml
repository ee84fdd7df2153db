import QtQuick
import Kinetra.Kit
import "../Parts"

// A third of the room around its AchievementPage.
AchievementItem {
    readonly property Item room: parent?.parent ?? null

    width: !room ? 0 : Display.portrait ? room.width : (room.width - 100) / 3
    height: !room ? 0 : Display.portrait ? Math.min(620, (room.height - 100) / 3) : room.height
}
