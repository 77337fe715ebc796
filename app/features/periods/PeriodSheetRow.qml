// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// One choice of the period sheet: its title over its dates, a check at the current one, and
// a chevron where the row leads on to another step.
Rectangle {
    id: root

    property string title
    property string subtitle
    property string iconName
    property bool marked
    property bool leadsOn

    signal clicked

    implicitHeight: 64
    radius: 16
    color: area.containsMouse ? Qt.rgba(Theme.onSurface.r, Theme.onSurface.g, Theme.onSurface.b, 0.05) : "transparent"
    Accessible.role: Accessible.Button
    Accessible.name: title

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 14

        Rectangle {
            visible: root.iconName !== ""
            implicitWidth: 40
            implicitHeight: 40
            radius: 12
            color: Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, Theme.dark ? 0.18 : 0.1)

            Icon {
                anchors.centerIn: parent
                name: root.iconName
                size: 22
                color: Theme.primary
            }
        }

        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true

            Text {
                text: root.title
                color: Theme.onSurface
                font.family: Theme.bodyFont
                font.pixelSize: 15
                font.weight: root.marked ? Font.Bold : Font.DemiBold
                elide: Text.ElideRight
                Layout.fillWidth: true
            }

            Text {
                text: root.subtitle
                color: Theme.onSurfaceVariant
                font.family: Theme.bodyFont
                font.pixelSize: 13
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
        }

        Icon {
            objectName: "periodRowCheck"
            visible: root.marked
            name: "check_circle"
            filled: true
            size: 24
            color: Theme.primary
        }

        Icon {
            visible: !root.marked && root.leadsOn
            name: "chevron_right"
            size: 24
            color: Theme.onSurfaceVariant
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
