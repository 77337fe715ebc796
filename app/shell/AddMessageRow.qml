// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// The add menu's wide primary row: import a pasted bank message.
Rectangle {
    id: root

    property string title
    property string detail
    property string icon

    signal clicked

    implicitHeight: 76
    radius: 18
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: area.containsMouse ? Qt.lighter(Theme.brand, 1.1) : Theme.brand }
        GradientStop { position: 1; color: Theme.brandDeep }
    }
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.description: detail
    Accessible.onPressAction: root.clicked()

    RowLayout {
        anchors { fill: parent; leftMargin: 16; rightMargin: 14 }
        spacing: 14

        Rectangle {
            width: 44
            height: 44
            radius: 14
            color: Qt.rgba(1, 1, 1, 0.14)

            Icon {
                anchors.centerIn: parent
                name: root.icon
                size: 24
                color: "white"
            }
        }

        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true

            Text {
                text: root.title
                color: "white"
                font.family: Theme.bodyFont
                font.pixelSize: 15
                font.weight: Font.Bold
                elide: Text.ElideRight
                Layout.fillWidth: true
            }

            Text {
                text: root.detail
                color: Qt.rgba(1, 1, 1, 0.75)
                font.family: Theme.bodyFont
                font.pixelSize: 13
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
        }

        Icon {
            name: "chevron_right"
            size: 24
            color: Theme.accent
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
