// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kovani

// The top of a pushed page: a back button and the page's title.
RowLayout {
    id: root

    property string title

    signal back

    spacing: 8

    ToolButton {
        id: backButton

        objectName: "pageBack"

        implicitWidth: 44
        implicitHeight: 44
        hoverEnabled: true
        Accessible.name: "Back"
        ToolTip.visible: hovered && visible
        ToolTip.delay: 400
        ToolTip.text: "Back"
        contentItem: Icon {
            name: "arrow_back"
            size: 24
            color: Theme.onSurface
        }
        background: Rectangle {
            radius: width / 2
            color: backButton.hovered ? Qt.rgba(Theme.onSurface.r, Theme.onSurface.g, Theme.onSurface.b, 0.08)
                                      : "transparent"
        }
        onClicked: root.back()

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
    }

    Text {
        text: root.title
        color: Theme.onSurface
        font.family: Theme.displayFont
        font.pixelSize: 24
        font.weight: Font.Bold
        font.letterSpacing: -0.4
        elide: Text.ElideRight
        Layout.fillWidth: true
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
}
