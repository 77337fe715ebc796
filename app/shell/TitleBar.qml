// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

Rectangle {
    id: root

    implicitHeight: 48
    color: Theme.surface

    Text {
        anchors.verticalCenter: parent.verticalCenter
        x: 16
        text: "Kovani"
        color: Theme.onSurface
        font.family: Theme.displayFont
    }
}
