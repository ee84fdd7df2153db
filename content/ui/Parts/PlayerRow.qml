pragma ComponentBehavior: Bound
import QtQuick

// The stored players, for a PlayerRow component.
Grid {
    id: root

    property int playerCount
    property real slotWidth: 300

    spacing: 24

    Repeater {
        model: 6

        UserSlot {
            required property int index

            objectName: "userSelection"
            userIndex: index
            width: root.slotWidth
        }
    }
}
