// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import Kovani

// A section of the bottom bar: the icon above the label, in the primary colour with a larger
// icon, a bold label and a gold bar while selected.
AbstractButton {
    id: root

    property string label
    property string iconName
    property string selectedIcon: iconName
    property bool selected: false
    // The keys that also choose it, named in its tooltip.
    property string shortcut

    implicitWidth: 72
    implicitHeight: 64
    text: label
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.onPressAction: root.clicked()
    ToolTip.visible: hovered && shortcut !== "" && visible
    ToolTip.delay: 500
    ToolTip.text: Shortcuts.hint(label, shortcut)
    hoverEnabled: true

    FocusRing {
        controlRadius: 16
    }

    Column {
        anchors.centerIn: parent
        spacing: 2

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: root.selected ? root.selectedIcon : root.iconName
            filled: root.selected
            size: 24
            scale: root.selected ? 1.12 : 1
            color: root.selected ? Theme.primary : Theme.onSurfaceVariant

            Behavior on scale {
                enabled: !Theme.reduceMotion
                NumberAnimation { duration: 160; easing.type: Easing.OutCubic }
            }
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.label
            color: root.selected ? Theme.primary : Theme.onSurfaceVariant
            font.family: Theme.bodyFont
            font.pixelSize: 12
            font.weight: root.selected ? Font.Bold : Font.Medium
        }

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 16
            height: 3
            radius: 1.5
            color: Theme.accent
            opacity: root.selected ? 1 : 0
        }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
