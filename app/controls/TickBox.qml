// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import Kovani

// A round-cornered tick box in the primary colour.
AbstractButton {
    id: root

    checkable: true
    implicitWidth: 28
    implicitHeight: 28
    Accessible.role: Accessible.CheckBox
    Accessible.checked: checked

    FocusRing {
        controlRadius: 8
    }

    background: Rectangle {
        radius: 8
        color: root.checked ? Theme.primary : "transparent"
        border.width: root.checked ? 0 : 2
        border.color: Theme.outline
    }

    contentItem: Icon {
        name: "check"
        size: 20
        visible: root.checked
        color: Theme.onPrimary
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
