// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import Kovani

// The wallet a row goes to, with a list of the wallets of its currency and a new one.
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

        contentItem: Column {
            objectName: "walletMenu"

            Repeater {
                model: root.choices

                delegate: AbstractButton {
                    id: entry

                    required property var modelData

                    width: menu.availableWidth
                    implicitHeight: 42
                    hoverEnabled: true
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
}
