import QtQml

// The coach's poses, and his movements as lists of [seconds to get there, pose, changes to that pose].
// An arm is [shoulder, elbow, hand]: degrees outward from hanging straight down, and one of the CoachHand pictures.
QtObject {
    readonly property var onHip: [38, -80, "Fist"]
    readonly property var poses: ({
        Idle: { face: "Smile", left: onHip, right: onHip, lift: 0, lean: 0, tilt: 0 },
        Wave: { right: [105, 50, "Open"], tilt: -5, lean: -2 },
        Cheer: { face: "Laugh", left: [128, 32, "Fist"], right: [128, 32, "Fist"] },
        Talk: { face: "Talk", right: [28, 80, "Open"], tilt: 3 },
        Point: { right: [86, 6, "Point"], tilt: 5, lean: 3 },
        PointUp: { right: [108, 42, "Point"], tilt: -4 },
        PointLeft: { left: [86, 6, "Point"], tilt: -5, lean: -3 },
        Think: { face: "Think", right: [12, -158, "Point"], tilt: 8 },
        ThumbsUp: { face: "Wink", right: [24, 74, "Thumb"], tilt: -5 },
        Whistle: { face: "Whistle", left: [118, 48, "Open"], tilt: -4 },
        Sad: { face: "Sad", left: [6, -4, "Fist"], right: [6, -4, "Fist"], tilt: 9, lift: -6 },
        Shrug: { face: "Sad", left: [22, 96, "Open"], right: [22, 96, "Open"], tilt: -8 },
        Crouch: { left: [16, -20, "Fist"], right: [16, -20, "Fist"], lift: -16 }
    })

    readonly property var waveOut: [0.2, "Wave", { right: [100, 22, "Open"] }]
    readonly property var waveIn: [0.2, "Wave", { right: [108, 62, "Open"] }]
    readonly property var leap: [0.2, "Cheer", { lift: 44 }]
    readonly property var land: [0.2, "Cheer", { lift: -10, left: [96, 70, "Fist"], right: [96, 70, "Fist"] }]
    readonly property var phrase: [[0.16, "Talk"], [0.14, "Talk", { face: "Smile", tilt: 0 }],
                                   [0.18, "Talk", { right: [36, 62, "Open"] }], [0.16, "Talk", { face: "Smile", tilt: -2 }]]

    readonly property var moves: ({
        Reveal: [[0.3, "Crouch"], [0.3, "Wave", { lift: 24 }], waveOut, waveIn, waveOut, waveIn],
        Hide: [[0.15, "Wave"], waveOut, [0.2, "Crouch"]],
        Wave: [[0.25, "Wave"], waveOut, waveIn, waveOut, waveIn, waveOut, waveIn],
        Cheer: [[0.18, "Crouch"], leap, land, leap, land, [0.2, "Cheer"], [0.5, "Cheer"]],
        Talk: phrase.concat(phrase, phrase),
        Point: [[0.18, "Point", { right: [30, 110, "Point"] }], [0.2, "Point"], [0.2, "Point", { right: [70, 30, "Point"] }],
                [0.2, "Point"], [0.9, "Point"]],
        Think: [[0.35, "Think"], [0.6, "Think", { tilt: 12 }], [0.6, "Think", { tilt: 4 }], [0.6, "Think"]],
        ThumbsUp: [[0.2, "ThumbsUp", { face: "Smile", right: [20, 110, "Thumb"] }], [0.16, "ThumbsUp", { lift: 10 }],
                   [0.16, "ThumbsUp"], [1.1, "ThumbsUp"]],
        Whistle: [[0.1, "Crouch"], [0.12, "Whistle", { lift: 16, lean: 4 }], [0.15, "Whistle"], [0.15, "Whistle", { lean: 4 }],
                  [0.45, "Whistle"]],
        Sad: [[0.4, "Sad"], [0.4, "Sad", { tilt: -7 }], [0.4, "Sad"], [0.5, "Sad"]],
        Right: [[0.15, "Crouch"], leap, land, [0.25, "ThumbsUp"], [1.1, "ThumbsUp"]],
        // A wrong answer still ends in encouragement.
        Wrong: [[0.3, "Shrug"], [0.3, "Shrug", { tilt: 6 }], [0.3, "Shrug"], [0.35, "ThumbsUp", { face: "Smile" }],
                [0.7, "ThumbsUp", { face: "Smile" }]]
    })

    function pose(name, changes) {
        return Object.assign({}, poses.Idle, poses[name], changes)
    }

    // The movement as keys { at, pose }, from a pose to the pose he rests in.
    function keys(move, from, rest) {
        let at = 0
        const steps = moves[move].concat([[0.35, rest]])
        return [{ at: 0, pose: from }].concat(steps.map(step => ({ at: at += step[0], pose: pose(step[1], step[2]) })))
    }

    function sample(keys, time) {
        const next = keys.findIndex(key => key.at > time)
        if (next < 1)
            return keys[keys.length - 1].pose
        const a = keys[next - 1].pose, b = keys[next].pose
        const t = (time - keys[next - 1].at) / (keys[next].at - keys[next - 1].at)
        const mix = (x, y) => x + (y - x) * t * t * (3 - 2 * t)
        const near = t < 0.4 ? a : b
        const arm = side => [mix(a[side][0], b[side][0]), mix(a[side][1], b[side][1]), near[side][2]]
        return { face: near.face, left: arm("left"), right: arm("right"),
                 lift: mix(a.lift, b.lift), lean: mix(a.lean, b.lean), tilt: mix(a.tilt, b.tilt) }
    }
}
