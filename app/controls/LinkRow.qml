// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// A tappable row in a card: an icon in a tinted circle, a title with an optional subtitle, and
// a trailing icon saying what a tap does (copy, open externally).
Rectangle {
    id: root

    property string icon
    property string title
    property string subtitle
    property string trailingIcon: "open_in_new"

    signal clicked

    implicitWidth: 320
    implicitHeight: Math.max(64, texts.implicitHeight + 24)
    color: area.containsMouse ? Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, Theme.dark ? 0.10 : 0.05)
                              : "transparent"
    Accessible.role: Accessible.Button
    Accessible.name: subtitle !== "" ? title + ", " + subtitle : title
    Accessible.onPressAction: root.clicked()

    RowLayout {
        anchors { fill: parent; leftMargin: 16; rightMargin: 16 }
        spacing: 14

        ToneCircle {
            visible: root.icon !== ""
            icon: root.icon
            tone: Theme.primary
            size: 38
        }

        ColumnLayout {
            id: texts

            spacing: 2
            Layout.fillWidth: true

            Text {
                text: root.title
                color: Theme.onSurface
                font.family: Theme.bodyFont
                font.pixelSize: 15
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                Layout.fillWidth: true
            }

            Text {
                visible: root.subtitle !== ""
                text: root.subtitle
                color: Theme.onSurfaceVariant
                font.family: Theme.bodyFont
                font.pixelSize: 13
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }

        Icon {
            name: root.trailingIcon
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
