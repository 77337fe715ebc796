// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kovani

// A row of equal segments on a muted strip; the selected one is raised in the surface colour
// with bold text. Each segment is a selectable button that Tab reaches and Enter or Space picks.
Rectangle {
    id: root

    property var labels: []
    property int currentIndex: 0
    // Prefix of each segment's objectName, followed by its index.
    property string namePrefix: "pillTab"

    signal picked(int index)

    implicitHeight: 40
    implicitWidth: 320
    radius: 12
    color: Theme.surfaceMuted

    RowLayout {
        anchors { fill: parent; margins: 4 }
        spacing: 4

        Repeater {
            model: root.labels

            AbstractButton {
                id: segment

                required property string modelData
                required property int index
                readonly property bool on: root.currentIndex === index

                objectName: root.namePrefix + index
                text: modelData
                focusPolicy: Qt.StrongFocus
                hoverEnabled: true
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.fillHeight: true
                Accessible.role: Accessible.PageTab
                Accessible.name: text
                Accessible.selectable: true
                Accessible.selected: on
                onClicked: root.picked(index)

                contentItem: Text {
                    text: segment.text
                    color: segment.on ? Theme.onSurface : Theme.onSurfaceVariant
                    font.family: Theme.bodyFont
                    font.pixelSize: 13
                    font.weight: segment.on ? Font.Bold : Font.Medium
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }

                background: Rectangle {
                    radius: 9
                    color: segment.on ? Theme.surface
                                      : segment.hovered ? Qt.rgba(Theme.onSurface.r, Theme.onSurface.g, Theme.onSurface.b, 0.05)
                                                        : "transparent"
                }

                FocusRing {
                    controlRadius: 9
                }

                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
            }
        }
    }
}
