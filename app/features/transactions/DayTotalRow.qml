// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// The bottom of a day card: "Total", the day's counts and its net spending.
Item {
    id: root

    property string detail
    property string amount
    property string tone: "onSurface"

    implicitHeight: 64 + 16

    CardSlice {
        part: CardSlice.Bottom
        fill: Qt.tint(Theme.surface, Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.05))
        height: 64
        anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: 24; rightMargin: 24 }

        Rectangle {
            width: parent.width
            height: 1
            color: Theme.border
        }

        Column {
            spacing: 2
            anchors { left: parent.left; leftMargin: 20; right: total.left; rightMargin: 12; verticalCenter: parent.verticalCenter }

            Text {
                text: "Total"
                color: Theme.onSurface
                font.family: Theme.bodyFont
                font.pixelSize: 14
                font.weight: Font.Bold
            }

            Text {
                width: parent.width
                text: root.detail
                color: Theme.onSurfaceVariant
                font.family: Theme.bodyFont
                font.pixelSize: 12
                elide: Text.ElideRight
            }
        }

        Text {
            id: total

            text: root.amount
            color: Theme[root.tone]
            font.family: Theme.bodyFont
            font.pixelSize: 15
            font.weight: Font.Bold
            anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
        }
    }
}
