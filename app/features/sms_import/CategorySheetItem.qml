// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kovani

// One category of the category sheet: its icon on its colour, its name, a check when current.
AbstractButton {
    id: root

    property string label
    property string iconName
    property color tone: Theme.primary
    property bool current: false

    implicitHeight: 52
    hoverEnabled: true
    text: label
    Accessible.role: Accessible.ListItem
    Accessible.name: label

    background: Rectangle {
        color: root.current ? Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.08)
                            : (root.hovered ? Theme.surfaceContainerHigh : "transparent")
    }

    contentItem: RowLayout {
        spacing: 14

        ToneCircle {
            icon: root.iconName
            tone: root.tone
            size: 34
            Layout.leftMargin: 28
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
            visible: root.current
            name: "check"
            size: 20
            color: Theme.primary
            Layout.rightMargin: 28
        }
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
