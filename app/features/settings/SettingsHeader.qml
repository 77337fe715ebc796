// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kovani

// The page's top row: a round back button and the title.
RowLayout {
    id: root

    property string title

    spacing: 8

    AbstractButton {
        id: back

        implicitWidth: 44
        implicitHeight: 44
        hoverEnabled: true
        Accessible.name: "Back"
        ToolTip.visible: hovered
        ToolTip.text: "Back"
        onClicked: Nav.pop()

        background: Rectangle {
            radius: 22
            color: back.hovered ? Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.08) : "transparent"
        }

        contentItem: Icon {
            name: "arrow_back"
            color: Theme.onSurface
        }

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
    }

    Text {
        text: root.title
        color: Theme.onSurface
        font.family: Theme.displayFont
        font.pixelSize: 22
        font.weight: Font.Bold
        Layout.fillWidth: true
    }
}
