// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// A note about a row (a likely duplicate, a refund's purchase) with its icon in its tone.
Rectangle {
    id: root

    property string text
    property string icon
    property color tone: Theme.primary

    implicitHeight: line.implicitHeight + 16
    radius: 10
    color: Qt.rgba(tone.r, tone.g, tone.b, Theme.dark ? 0.14 : 0.08)

    RowLayout {
        id: line

        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 10; rightMargin: 10 }
        spacing: 8

        Icon {
            name: root.icon
            size: 18
            color: root.tone
            Layout.alignment: Qt.AlignTop
        }

        Text {
            text: root.text
            color: Theme.onSurface
            font.family: Theme.bodyFont
            font.pixelSize: 13
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
    }
}
