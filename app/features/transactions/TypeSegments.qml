// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kovani

// A full-width, single-choice type control; by default All, Expense, Income, Refund.
Rectangle {
    id: root

    // {label, type} per segment; type -1 stands for every type.
    property var options: [
        { label: "All", type: -1 },
        { label: "Expense", type: 0 },
        { label: "Income", type: 1 },
        { label: "Refund", type: 2 }
    ]
    property int current: -1

    signal picked(int type)

    implicitHeight: 44
    radius: 22
    color: Theme.surfaceMuted
    border.color: Theme.border
    border.width: 1

    RowLayout {
        anchors.fill: parent
        anchors.margins: 4
        spacing: 4

        Repeater {
            model: root.options

            delegate: AbstractButton {
                id: segment

                required property var modelData
                readonly property bool chosen: root.current === modelData.type

                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.fillHeight: true
                hoverEnabled: true
                text: modelData.label
                Accessible.role: Accessible.RadioButton
                Accessible.checked: chosen
                onClicked: root.picked(modelData.type)

                FocusRing {
                    controlRadius: segment.height / 2
                }

                background: Rectangle {
                    radius: height / 2
                    color: segment.chosen ? Theme.primary
                                          : (segment.hovered ? Theme.surfaceContainerHigh : "transparent")
                }

                contentItem: Text {
                    text: segment.text
                    color: segment.chosen ? Theme.onPrimary : Theme.onSurfaceVariant
                    font.family: Theme.bodyFont
                    font.pixelSize: 14
                    font.weight: segment.chosen ? Font.Bold : Font.DemiBold
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }

                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
            }
        }
    }
}
