// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// One row of a settings card: icon, title, optional subtitle, chevron; the whole row clicks.
Item {
    id: root

    property string icon
    property string title
    property string subtitle
    property color tone: Theme.onSurface
    property bool chevron: true
    // A value shown at the row's end, before the chevron (a chosen time, say).
    property string value

    signal clicked

    implicitHeight: Math.max(56, row.implicitHeight + 20)
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.onPressAction: root.clicked()

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: area.containsMouse ? Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.06) : "transparent"
    }

    RowLayout {
        id: row

        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 12; rightMargin: 12 }
        spacing: 14

        Icon {
            name: root.icon
            size: 22
            color: root.tone === Theme.onSurface ? Theme.primary : root.tone
        }

        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true

            Text {
                text: root.title
                color: root.tone
                font.pixelSize: 15
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                Layout.fillWidth: true
            }

            Text {
                visible: root.subtitle !== ""
                text: root.subtitle
                color: Theme.onSurfaceVariant
                font.pixelSize: 13
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }

        Text {
            visible: root.value !== ""
            text: root.value
            color: Theme.primary
            font.pixelSize: 15
            font.weight: Font.DemiBold
        }

        Icon {
            visible: root.chevron
            name: "chevron_right"
            size: 20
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
