// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import Kovani

// A chip that is on or off: a coloured dot or an icon before its label, tinted while on, without
// a check mark. Tab reaches it; Enter or Space toggles it (the owner flips `selected`).
AbstractButton {
    id: root

    property string label
    property bool selected: false
    // A dot of this colour before the label (unset: none).
    property color dotColor: "transparent"
    // An icon before the label instead of a dot.
    property string iconName

    readonly property color ink: selected ? Theme.onSecondaryContainer : Theme.onSurfaceVariant

    implicitHeight: 34
    implicitWidth: row.implicitWidth + 24
    hoverEnabled: true
    text: label
    Accessible.role: Accessible.CheckBox
    Accessible.checked: selected
    Accessible.name: label

    FocusRing {
        controlRadius: 10
    }

    background: Rectangle {
        radius: 10
        color: root.selected ? Theme.secondaryContainer : (root.hovered ? Theme.surfaceContainerHigh : Theme.surface)
        border.color: root.selected ? "transparent" : Theme.outlineVariant
        border.width: 1
    }

    contentItem: Item {
        Row {
            id: row

            spacing: 7
            anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }

            Rectangle {
                visible: root.iconName === "" && root.dotColor.a > 0
                width: 10
                height: 10
                radius: 5
                color: root.dotColor
                opacity: root.selected ? 1 : 0.45
                anchors.verticalCenter: parent.verticalCenter
            }

            Icon {
                visible: root.iconName !== ""
                name: root.iconName
                size: 18
                color: root.ink
                anchors.verticalCenter: parent.verticalCenter
            }

            Text {
                text: root.label
                color: root.ink
                font.family: Theme.bodyFont
                font.pixelSize: 13
                font.weight: Font.DemiBold
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
