// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// An icon on a soft circle of its tone colour.
Rectangle {
    id: root

    property string icon
    property color tone: Theme.primary
    property real size: 36
    property bool filled: false

    width: size
    height: size
    radius: size / 2
    color: Qt.rgba(tone.r, tone.g, tone.b, Theme.dark ? 0.22 : 0.12)
    Accessible.ignored: true

    Icon {
        anchors.centerIn: parent
        name: root.icon
        filled: root.filled
        size: Math.round(root.size * 0.55)
        color: root.tone
    }
}
