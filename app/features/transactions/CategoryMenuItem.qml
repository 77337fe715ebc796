// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import Kovani

// One line of the category menu: a check box (for categories), the icon and the label.
AbstractButton {
    id: root

    property string label
    property string iconName
    property string iconColor

    implicitHeight: 42
    hoverEnabled: true
    Accessible.role: checkable ? Accessible.CheckBox : Accessible.MenuItem
    Accessible.name: label

    background: Rectangle {
        radius: 8
        color: root.hovered ? Theme.surfaceContainerHighest : "transparent"
    }

    contentItem: Row {
        spacing: 12
        leftPadding: 10

        Icon {
            visible: root.checkable
            name: root.checked ? "check_box" : "check_box_outline_blank"
            filled: root.checked
            size: 20
            color: root.checked ? Theme.primary : Theme.onSurfaceVariant
            anchors.verticalCenter: parent.verticalCenter
        }

        Icon {
            name: root.iconName
            size: 20
            color: root.iconColor !== "" ? root.iconColor : Theme.onSurfaceVariant
            anchors.verticalCenter: parent.verticalCenter
        }

        Text {
            text: root.label
            color: Theme.onSurface
            font.family: Theme.bodyFont
            font.pixelSize: 14
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
