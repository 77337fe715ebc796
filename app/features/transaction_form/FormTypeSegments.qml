// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kovani

// Expense, Income or Refund: the form's single-choice type control.
Rectangle {
    id: root

    // TransactionType's value: expense 0, income 1, refund 2.
    property int current: 0

    signal chosen(int type)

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
            model: ["Expense", "Income", "Refund"]

            delegate: AbstractButton {
                id: segment

                required property string modelData
                required property int index
                readonly property bool selected: root.current === index

                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.fillHeight: true
                hoverEnabled: true
                focusPolicy: Qt.NoFocus
                text: modelData
                Accessible.role: Accessible.RadioButton
                Accessible.checked: selected
                onClicked: root.chosen(index)

                background: Rectangle {
                    radius: height / 2
                    color: segment.selected ? Theme.primary
                                            : (segment.hovered ? Theme.surfaceContainerHigh : "transparent")
                }

                contentItem: Text {
                    text: segment.text
                    color: segment.selected ? Theme.onPrimary : Theme.onSurfaceVariant
                    font.family: Theme.bodyFont
                    font.pixelSize: 14
                    font.weight: segment.selected ? Font.Bold : Font.DemiBold
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }
}
