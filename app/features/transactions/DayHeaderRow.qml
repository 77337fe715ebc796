// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// The top of a day card: the day's label.
Item {
    id: root

    property string label

    implicitHeight: 52

    CardSlice {
        part: CardSlice.Top
        anchors { fill: parent; leftMargin: 24; rightMargin: 24 }

        Text {
            text: root.label
            color: Theme.onSurfaceVariant
            font.family: Theme.bodyFont
            font.pixelSize: 13
            font.weight: Font.Bold
            font.letterSpacing: 0.2
            anchors { left: parent.left; leftMargin: 20; bottom: parent.bottom; bottomMargin: 8 }
        }
    }
}
