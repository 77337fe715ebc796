// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// A titled group of the settings page: the header, then its card.
ColumnLayout {
    id: root

    property string title
    default property alias cardContent: card.data

    spacing: 10

    Text {
        text: root.title
        color: Theme.onSurface
        font.pixelSize: 15
        font.weight: Font.Bold
        Layout.leftMargin: 4
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: card.implicitHeight + 16
        radius: 20
        color: Theme.surface
        border.color: Theme.border

        ColumnLayout {
            id: card

            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 8 }
            spacing: 0
        }
    }
}
