// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import Kovani

// The current choice of a field as a button that opens a list of the others (the wallet a
// row goes to, the column a value is read from), the current one ticked.
ChoiceButton {
    id: root

    // {value, label, icon, selected} per entry.
    property var choices: []

    signal chosen(string value)

    iconName: "account_balance_wallet"
    iconColor: Theme.primary
    dropDown: true
    onClicked: menu.open()

    DropDownPopup {
        id: menu

        y: root.height + 4
        width: Math.max(root.width, 240)
        // Opens on the current choice, so that the arrow keys start from it.
        onOpened: list.startAt(root.choices.findIndex(choice => choice.selected))

        contentItem: DropDownList {
            id: list

            objectName: "walletMenu"
            model: root.choices
            implicitHeight: Math.min(contentHeight, 6.5 * 42)

            delegate: AbstractButton {
                id: entry

                required property var modelData
                required property int index

                width: ListView.view.width
                implicitHeight: 42
                hoverEnabled: true
                focusPolicy: Qt.NoFocus
                text: modelData.label
                Accessible.role: Accessible.MenuItem
                onClicked: {
                    menu.close()
                    root.chosen(modelData.value)
                }

                background: Rectangle {
                    radius: 8
                    color: entry.hovered ? Theme.surfaceContainerHighest : "transparent"
                }

                contentItem: Row {
                    spacing: 12
                    leftPadding: 10

                    Icon {
                        name: entry.modelData.icon
                        size: 20
                        color: entry.modelData.selected ? Theme.primary : Theme.onSurfaceVariant
                        anchors.verticalCenter: parent.verticalCenter
                    }

                    Text {
                        text: entry.text
                        color: Theme.onSurface
                        font.family: Theme.bodyFont
                        font.pixelSize: 14
                        font.weight: entry.modelData.selected ? Font.Bold : Font.Normal
                        width: entry.width - 90
                        elide: Text.ElideRight
                        anchors.verticalCenter: parent.verticalCenter
                    }

                    Icon {
                        name: "check"
                        size: 18
                        visible: entry.modelData.selected
                        color: Theme.primary
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
            }
        }
    }
}
