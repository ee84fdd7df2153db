pragma ComponentBehavior: Bound
import QtQuick
import Kinetra.Kit

// The coach as a jointed puppet, two wide by three high, standing on the item's bottom edge.
Item {
    id: coach

    // Setting it plays that movement of CoachMoves once. It empties itself, so the same one can be set again.
    property string trigger
    // The movement that was started last.
    property string move
    // The pose of CoachMoves that he rests in.
    property string pose: "Idle"
    property bool paused

    property var keys: []
    property real time
    readonly property var now: playback.running ? repertoire.sample(keys, time) : repertoire.pose(pose)
    readonly property real unit: Math.min(width / 520, height / 780)

    function play() {
        const name = trigger
        if (!(name in repertoire.moves))
            return
        trigger = ""
        move = name
        keys = repertoire.keys(name, now, pose)
        playback.to = keys[keys.length - 1].at
        playback.restart()
    }

    width: height * 2 / 3
    height: 780
    onTriggerChanged: play()

    // A picture whose joint, the origin of its drawing, lies on the parent's origin.
    component Piece: Picture {
        property string name
        property rect box

        x: box.x
        y: box.y
        width: box.width
        height: box.height
        sprite: "Common/Coach" + name
        sharpness: coach.unit * 1.5
    }

    component Arm: Item {
        id: arm

        property var joints
        property int side

        transform: Scale { xScale: arm.side }

        Item {
            x: 92
            y: -170
            rotation: -arm.joints[0]

            Piece { name: "UpperArm"; box: Qt.rect(-40, -40, 80, 150) }
            Item {
                y: 80
                rotation: -arm.joints[1]

                Piece { name: "Hand" + arm.joints[2]; box: Qt.rect(-60, 56, 120, 120) }
                Piece { name: "Forearm"; box: Qt.rect(-40, -30, 80, 110) }
            }
        }
    }

    CoachMoves { id: repertoire }

    NumberAnimation {
        id: playback

        target: coach
        property: "time"
        from: 0
        duration: to * 1000
        paused: running && coach.paused
    }

    // The hips. A crouch lowers only what is above them.
    Item {
        x: coach.width / 2
        y: coach.height - (248 + Math.max(0, coach.now.lift)) * coach.unit
        scale: coach.unit

        Piece { name: "Leg"; box: Qt.rect(-7, -10, 130, 260) }
        Item {
            transform: Scale { xScale: -1 }

            Piece { name: "Leg"; box: Qt.rect(-7, -10, 130, 260) }
        }
        Item {
            y: Math.max(0, -coach.now.lift)
            rotation: coach.now.lean

            Piece { name: "Torso"; box: Qt.rect(-120, -250, 240, 310) }
            Piece { name: "Whistle"; box: Qt.rect(-60, -210, 120, 100); visible: coach.now.face !== "Whistle" }
            Item {
                y: -225
                rotation: coach.now.tilt

                Piece { name: "Head"; box: Qt.rect(-150, -265, 300, 300) }
                Piece { name: "Face" + coach.now.face; box: Qt.rect(-150, -265, 300, 300) }
            }
            Arm { side: -1; joints: coach.now.left }
            Arm { side: 1; joints: coach.now.right }
        }
    }
}
