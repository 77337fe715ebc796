// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// Lists the wallets to switch between; a tile makes its wallet active and closes the sheet.
// Editing or adding a wallet opens the wallet sheet above it.
BottomSheet {
    id: root

    readonly property alias walletSheet: walletSheet
    readonly property real room: (parent ? parent.height * maxHeightRatio : 600) - topPadding - bottomPadding

    objectName: "walletPicker"
    bottomPadding: 28

    WalletsModel {
        id: wallets
    }

    Flickable {
        width: parent.width
        height: Math.min(column.implicitHeight, root.room)
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column

            x: 24
            width: parent.width - 48
            spacing: 10

            SheetTitle {
                text: "Wallets"
                Layout.fillWidth: true
                Layout.bottomMargin: 6
            }

            Repeater {
                model: wallets

                WalletTile {
                    required property var model

                    name: model.name
                    line: model.line
                    symbol: model.symbol
                    walletColor: model.walletColor
                    active: model.active
                    Layout.fillWidth: true
                    onClicked: {
                        // Activating rebuilds the list and with it this tile: close first.
                        const id = model.walletId
                        root.close()
                        wallets.activate(id)
                    }
                    onEditClicked: walletSheet.openFor(model.walletId)
                }
            }

            OutlinedButton {
                text: "Add wallet"
                iconName: "add"
                Layout.fillWidth: true
                Layout.topMargin: 6
                onClicked: walletSheet.openNew()
            }
        }
    }

    WalletSheet {
        id: walletSheet
    }
}
