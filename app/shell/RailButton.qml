// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import Kovani

// A section of the side rail: the icon above the label. Selected, it is filled with the brand
// gradient and underlined in gold; otherwise it sits faded on the surface and rises a little
// under the pointer.
AbstractButton {
    id: root

    property string label
    property string iconName
    property string selectedIcon: iconName
    property bool selected: false
    // The keys that also choose it, named in its tooltip.
    property string shortcut

    implicitWidth: 80
    implicitHeight: 72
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
        controlRadius: 18
    }

    Rectangle {
        id: face

        width: parent.width
        height: parent.height
        y: area.containsMouse && !area.pressed && !root.selected ? -2 : 0
        radius: 18
        color: area.containsMouse ? Theme.surfaceMuted : Theme.surface

        Behavior on y {
            enabled: !Theme.reduceMotion
            NumberAnimation { duration: 140; easing.type: Easing.OutCubic }
        }

        Rectangle {
            anchors.fill: parent
            visible: root.selected
            radius: parent.radius
            gradient: Gradient {
                orientation: Gradient.Vertical
                GradientStop { position: 0; color: Theme.brand }
                GradientStop { position: 1; color: Theme.brandDeep }
            }
        }

        Column {
            anchors.centerIn: parent
            spacing: 4
            opacity: root.selected ? 1 : 0.72

            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: root.selected ? root.selectedIcon : root.iconName
                filled: root.selected
                size: 24
                color: root.selected ? "white" : Theme.onSurfaceVariant
            }

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.label
                color: root.selected ? "white" : Theme.onSurfaceVariant
                font.family: Theme.bodyFont
                font.pixelSize: 12
                font.weight: root.selected ? Font.Bold : Font.DemiBold
            }

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 18
                height: 3
                radius: 1.5
                color: Theme.accent
                visible: root.selected
            }
        }
    }

    MouseArea {
        id: area

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
