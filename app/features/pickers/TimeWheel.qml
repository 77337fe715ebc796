// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import Kovani

// One wheel of the time picker; the middle row is the chosen value.
Tumbler {
    id: root

    implicitWidth: 64
    implicitHeight: 180
    visibleItemCount: 5

    delegate: Text {
        required property string modelData
        required property int index

        text: modelData
        color: index === root.currentIndex ? Theme.primary : Theme.onSurface
        opacity: 1.0 - Math.abs(Tumbler.displacement) / (root.visibleItemCount / 2 + 0.5)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: Theme.displayFont
        font.pixelSize: index === root.currentIndex ? 24 : 20
        font.weight: index === root.currentIndex ? Font.Bold : Font.Medium
    }

    // A time given from outside shows at once instead of spinning the wheel there.
    Connections {
        target: root

        function onCurrentIndexChanged() {
            if (!root.moving)
                root.positionViewAtIndex(root.currentIndex, Tumbler.Center)
        }
    }

    Component.onCompleted: positionViewAtIndex(currentIndex, Tumbler.Center)

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
