// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kovani

// A single-choice switch of equal segments, each an icon beside its label, without check marks;
// the chosen one is filled in the primary colour. Tab reaches each segment; Enter or Space picks it.
Rectangle {
    id: root

    // {label, icon} per segment.
    property var options: []
    property int current: 0

    signal picked(int index)

    implicitHeight: 40
    implicitWidth: 320
    radius: height / 2
    color: Theme.surfaceMuted
    border.color: Theme.border
    border.width: 1

    RowLayout {
        anchors.fill: parent
        anchors.margins: 3
        spacing: 3

        Repeater {
            model: root.options

            delegate: AbstractButton {
                id: segment

                required property var modelData
                required property int index
                readonly property bool chosen: root.current === index

                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.fillHeight: true
                hoverEnabled: true
                text: modelData.label
                Accessible.role: Accessible.RadioButton
                Accessible.checked: chosen
                onClicked: root.picked(index)

                FocusRing {
                    controlRadius: segment.height / 2
                }

                background: Rectangle {
                    radius: height / 2
                    color: segment.chosen ? Theme.primary
                                          : (segment.hovered ? Theme.surfaceContainerHigh : "transparent")
                }

                contentItem: Item {
                    Row {
                        anchors.centerIn: parent
                        spacing: 6

                        Icon {
                            name: segment.modelData.icon
                            size: 18
                            color: segment.chosen ? Theme.onPrimary : Theme.onSurfaceVariant
                            anchors.verticalCenter: parent.verticalCenter
                        }

                        Text {
                            text: segment.text
                            color: segment.chosen ? Theme.onPrimary : Theme.onSurfaceVariant
                            font.family: Theme.bodyFont
                            font.pixelSize: 14
                            font.weight: segment.chosen ? Font.Bold : Font.DemiBold
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                }

                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
            }
        }
    }
}
