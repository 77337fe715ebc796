// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kovani

// One category to pick: a check box when several may be picked (checkable), its icon on a
// soft circle of its colour, its name, and at the end a check at the current one or the
// trailing icon given (a drop-down's arrow).
AbstractButton {
    id: root

    property string label
    property string iconName
    property color tone: Theme.onSurfaceVariant
    property bool current: false
    property string trailingIcon
    property real circleSize: 32
    property real radius: 8

    implicitHeight: circleSize + 16
    leftPadding: 10
    rightPadding: 10
    hoverEnabled: true
    text: label
    Accessible.role: checkable ? Accessible.CheckBox : Accessible.ListItem
    Accessible.name: label

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    background: Rectangle {
        radius: root.radius
        color: root.current ? Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.08)
                            : (root.hovered ? Theme.surfaceContainerHighest : "transparent")
    }

    contentItem: RowLayout {
        spacing: 12

        Icon {
            visible: root.checkable
            name: root.checked ? "check_box" : "check_box_outline_blank"
            filled: root.checked
            size: 20
            color: root.checked ? Theme.primary : Theme.onSurfaceVariant
        }

        ToneCircle {
            icon: root.iconName
            tone: root.tone
            size: root.circleSize
        }

        Text {
            text: root.label
            color: Theme.onSurface
            font.family: Theme.bodyFont
            font.pixelSize: 15
            font.weight: root.current ? Font.Bold : Font.Normal
            elide: Text.ElideRight
            Layout.fillWidth: true
        }

        Icon {
            visible: name !== ""
            name: root.current ? "check" : root.trailingIcon
            size: root.current ? 20 : 24
            color: root.current ? Theme.primary : Theme.onSurfaceVariant
        }
    }
}
