// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// A message on a light tint of its tone colour, with an icon; InfoBanner and ErrorBanner set
// the tone.
Rectangle {
    id: root

    property string message
    property string icon: "info"
    property color tone: Theme.primary

    implicitHeight: row.implicitHeight + 24
    radius: 14
    color: Qt.rgba(tone.r, tone.g, tone.b, Theme.dark ? 0.16 : 0.09)
    border.color: Qt.rgba(tone.r, tone.g, tone.b, 0.25)
    Accessible.role: Accessible.StaticText
    Accessible.name: message

    RowLayout {
        id: row

        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 12 }
        spacing: 10

        Icon {
            name: root.icon
            size: 20
            color: root.tone
            Layout.alignment: Qt.AlignTop
        }

        Text {
            text: root.message
            color: Theme.onSurface
            font.pixelSize: 13
            wrapMode: Text.Wrap
            lineHeight: 1.3
            Layout.fillWidth: true
        }
    }
}
