// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// The settings card of wallets: one row per wallet, separated by hairlines; a row opens the
// wallet sheet for its wallet.
Rectangle {
    id: root

    readonly property alias walletSheet: walletSheet
    readonly property int count: wallets.count

    objectName: "walletsCard"
    implicitWidth: 480
    implicitHeight: rows.implicitHeight + 16
    radius: 20
    color: Theme.surface
    border.color: Theme.border

    WalletsModel {
        id: wallets
    }

    ColumnLayout {
        id: rows

        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 8 }
        spacing: 0

        Repeater {
            model: wallets

            ColumnLayout {
                id: entry

                required property var model
                required property int index

                spacing: 0
                Layout.fillWidth: true

                Divider {
                    visible: entry.index > 0
                    Layout.fillWidth: true
                    Layout.leftMargin: 64
                    Layout.rightMargin: 12
                }

                WalletCardRow {
                    name: entry.model.name
                    line: entry.model.line
                    symbol: entry.model.symbol
                    walletColor: entry.model.walletColor
                    active: entry.model.active
                    Layout.fillWidth: true
                    onClicked: walletSheet.openFor(entry.model.walletId)
                }
            }
        }
    }

    WalletSheet {
        id: walletSheet
    }
}
