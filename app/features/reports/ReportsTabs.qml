// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kovani

// The page's four sections as equal tabs in a bordered strip, each an icon over its label;
// the selected one is filled with the brand gradient. Left and Right move between them.
Rectangle {
    id: root

    property var sections: []
    property int currentIndex: 0

    signal picked(int index)

    implicitHeight: 64
    radius: 16
    color: Theme.surface
    border.color: Theme.border
    border.width: 1

    RowLayout {
        id: row

        anchors { fill: parent; margins: 4 }
        spacing: 4

        Repeater {
            id: tabs

            model: root.sections

            AbstractButton {
                id: tab

                required property var modelData
                required property int index
                readonly property bool on: root.currentIndex === index

                objectName: "reportsTab" + index
                text: modelData.label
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
                Keys.onRightPressed: step(1)
                Keys.onLeftPressed: step(-1)

                function step(by) {
                    const next = (index + by + tabs.count) % tabs.count
                    root.picked(next)
                    tabs.itemAt(next).forceActiveFocus(Qt.TabFocusReason)
                }

                // A plain fill: a gradient swapped in and out by a binding did not draw.
                background: Rectangle {
                    radius: 12
                    color: tab.on ? Theme.brand
                                  : tab.hovered ? Qt.rgba(Theme.onSurface.r, Theme.onSurface.g, Theme.onSurface.b, 0.04)
                                                : "transparent"
                }

                contentItem: Column {
                    spacing: 2

                    Icon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        name: tab.modelData.icon
                        size: 20
                        color: tab.on ? "white" : Theme.onSurfaceVariant
                    }

                    Text {
                        width: parent.width
                        text: tab.text
                        color: tab.on ? "white" : Theme.onSurfaceVariant
                        font.family: Theme.bodyFont
                        font.pixelSize: 12
                        font.weight: tab.on ? Font.Bold : Font.Medium
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                    }
                }

                FocusRing {
                    controlRadius: 12
                }

                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
            }
        }
    }
}
