// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// A section page before it has anything to show: its title, and a quiet note in a card.
Item {
    id: root

    property string title
    property string line
    property string icon
    // The shell this section lives in, for the pages that navigate between sections.
    property ShellController shell
    // What the section already offers above its note, such as quick actions.
    default property alias extras: extrasColumn.data

    ColumnLayout {
        anchors { fill: parent; leftMargin: 24; rightMargin: 24; topMargin: 8; bottomMargin: 24 }
        spacing: 20

        Text {
            text: root.title
            color: Theme.onSurface
            font.family: Theme.displayFont
            font.pixelSize: 28
            font.weight: Font.Bold
            font.letterSpacing: -0.6
        }

        ColumnLayout {
            id: extrasColumn

            visible: children.length > 0
            spacing: 16
            Layout.fillWidth: true
        }

        SurfaceCard {
            padding: 40
            Layout.fillWidth: true

            ColumnLayout {
                width: parent.width
                spacing: 14

                Rectangle {
                    Layout.alignment: Qt.AlignHCenter
                    width: 56
                    height: 56
                    radius: 28
                    color: Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, Theme.dark ? 0.18 : 0.09)

                    Icon {
                        anchors.centerIn: parent
                        name: root.icon
                        size: 28
                        color: Theme.primary
                    }
                }

                Text {
                    text: root.line
                    color: Theme.onSurfaceVariant
                    font.family: Theme.bodyFont
                    font.pixelSize: 15
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    lineHeight: 1.3
                    Layout.alignment: Qt.AlignHCenter
                    Layout.maximumWidth: 420
                    Layout.fillWidth: true
                }
            }
        }

        Item {
            Layout.fillHeight: true
        }
    }
}
