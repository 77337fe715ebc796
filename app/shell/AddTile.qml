// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// One of the add menu's tiles: an icon in a tinted circle above the label.
Rectangle {
    id: root

    property string label
    property string icon
    property color tone: Theme.primary

    signal clicked

    implicitHeight: 96
    radius: 18
    color: area.containsMouse ? Qt.rgba(tone.r, tone.g, tone.b, Theme.dark ? 0.16 : 0.08) : Theme.surfaceMuted
    border.color: area.containsMouse ? Qt.rgba(tone.r, tone.g, tone.b, 0.4) : Theme.border
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: root.clicked()

    Column {
        anchors.centerIn: parent
        spacing: 10

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 44
            height: 44
            radius: 22
            color: Qt.rgba(root.tone.r, root.tone.g, root.tone.b, Theme.dark ? 0.22 : 0.14)

            Icon {
                anchors.centerIn: parent
                name: root.icon
                size: 24
                color: root.tone
            }
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.label
            color: Theme.onSurface
            font.family: Theme.bodyFont
            font.pixelSize: 14
            font.weight: Font.Bold
        }
    }

    MouseArea {
        id: area

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
