// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// Replays a short fade and rise of its content whenever `key` changes (the shell's sections).
// The first show is already finished, and nothing moves when motion is reduced.
Item {
    id: root

    default property alias content: body.data
    property var key
    // 0 at the start of the transition, 1 when the content sits in place.
    property real progress: 1
    readonly property alias running: fade.running

    NumberAnimation {
        id: fade

        target: root
        property: "progress"
        from: 0
        to: 1
        duration: 240
        easing.type: Easing.OutCubic
    }

    // Set once the first key is in place, so that the first show does not animate.
    property bool _ready: false

    Component.onCompleted: _ready = true

    onKeyChanged: {
        if (!_ready || Theme.reduceMotion) {
            fade.stop()
            progress = 1
            return
        }
        fade.restart()
    }

    Item {
        id: body

        width: root.width
        height: root.height
        opacity: root.progress
        transform: Translate {
            y: (1 - root.progress) * root.height * 0.012
        }
    }
}
