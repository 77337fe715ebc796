// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// How an amount filed under Investments is counted.
Rectangle {
    id: root

    property string text
    readonly property color tone: "#059669"

    visible: text !== ""
    implicitHeight: row.implicitHeight + 24
    radius: 14
    color: Qt.rgba(tone.r, tone.g, tone.b, Theme.dark ? 0.18 : 0.1)
    border.color: Qt.rgba(tone.r, tone.g, tone.b, 0.35)

    RowLayout {
        id: row

        anchors { fill: parent; margins: 12 }
        spacing: 10

        Icon {
            name: "savings"
            size: 20
            color: Theme.dark ? "#34D399" : root.tone
            Layout.alignment: Qt.AlignTop
        }

        Text {
            text: root.text
            color: Theme.onSurface
            font.family: Theme.bodyFont
            font.pixelSize: 13
            lineHeight: 1.2
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
        }
    }
}
