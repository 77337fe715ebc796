// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// Fades the content in over 420 ms while it rises from 12 px below (ease-out cubic). It runs
// whatever the motion setting: it is short and only ever used for content that replaces other
// content in place.
Item {
    id: root

    default property alias content: holder.data
    property real progress: 0

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Item {
        id: holder

        anchors.fill: parent
        opacity: root.progress
        transform: Translate { y: 12 * (1 - root.progress) }
    }

    NumberAnimation on progress {
        from: 0
        to: 1
        duration: 420
        easing.type: Easing.OutCubic
    }
}
