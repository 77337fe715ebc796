// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import Kovani

// A tick box with its words beside it for a setting held elsewhere: `checked` follows the
// setting, and a click (or Space, Enter) asks for the other value through `picked`.
AbstractButton {
    id: root

    signal picked(bool checked)

    implicitWidth: tick.width + 10 + label.implicitWidth
    implicitHeight: 32
    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    Accessible.checked: checked
    onClicked: picked(!checked)

    contentItem: Item {}

    FocusRing {
        controlRadius: 7
    }

    background: Item {
    }

    TickBox {
        id: tick

        // Drawn only: the click belongs to the whole row.
        enabled: false
        checked: root.checked
        width: 24
        height: 24
        anchors.verticalCenter: parent.verticalCenter
    }

    Text {
        id: label

        text: root.text
        color: Theme.onSurface
        font.family: Theme.bodyFont
        font.pixelSize: 14
        x: tick.width + 10
        anchors.verticalCenter: parent.verticalCenter
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
