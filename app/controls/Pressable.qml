// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// Shrinks its content to `pressedScale` while a pointer is down on it (110 ms, ease-out) and
// back on release, without taking the press from the content. Reduced motion keeps scale 1.
Item {
    id: root

    default property alias content: holder.data
    property real pressedScale: 0.96
    readonly property bool pressed: press.active

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Item {
        id: holder

        anchors.fill: parent
        scale: root.pressed && !Theme.reduceMotion ? root.pressedScale : 1

        Behavior on scale {
            NumberAnimation { duration: 110; easing.type: Easing.OutQuad }
        }
    }

    // Above the content, so it sees the press before a button inside takes it; it only
    // watches, so the content still gets the press.
    Item {
        anchors.fill: parent

        PointHandler {
            id: press

            acceptedButtons: Qt.LeftButton
        }
    }
}
