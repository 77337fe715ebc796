// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// An entrance, played once on creation and again on replay(): after `delay` ms the content fades in over 520 ms (ease-out cubic) while
// it slides in from `offset` and grows from `initialScale`. With reduced motion the content is
// in place from the first frame.
Item {
    id: root

    default property alias content: holder.data
    property int delay: 0
    property point offset: Qt.point(0, 18)
    property real initialScale: 0.98
    // 0 before the entrance, 1 once it has finished.
    property real progress: 0

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Item {
        id: holder

        anchors.fill: parent
        opacity: Math.max(0, Math.min(1, root.progress))
        scale: root.initialScale + (1 - root.initialScale) * root.progress
        transform: Translate {
            x: root.offset.x * (1 - root.progress)
            y: root.offset.y * (1 - root.progress)
        }
    }

    SequentialAnimation {
        id: entrance

        PauseAnimation { duration: root.delay }
        NumberAnimation {
            target: root
            property: "progress"
            from: 0
            to: 1
            duration: 520
            easing.type: Easing.OutCubic
        }
    }

    // Plays the entrance again from the start (a card shown for a new subject).
    function replay() {
        entrance.stop()
        if (Theme.reduceMotion) {
            progress = 1
        } else {
            progress = 0
            entrance.start()
        }
    }

    Component.onCompleted: replay()
}
