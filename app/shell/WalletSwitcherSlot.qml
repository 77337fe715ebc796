// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// Where the wallet switcher goes; until it exists, the active wallet's name.
Item {
    id: root

    property string walletName

    objectName: "walletSwitcherSlot"
    implicitHeight: 40

    Rectangle {
        visible: root.walletName !== ""
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        width: Math.min(parent.width, pill.implicitWidth + 28)
        height: 36
        radius: 18
        color: Theme.surface
        border.color: Theme.border

        RowLayout {
            id: pill

            anchors { fill: parent; leftMargin: 12; rightMargin: 14 }
            spacing: 8

            Icon {
                name: "account_balance_wallet"
                size: 18
                color: Theme.primary
            }

            Text {
                text: root.walletName
                color: Theme.onSurface
                elide: Text.ElideRight
                font.family: Theme.bodyFont
                font.pixelSize: 14
                font.weight: Font.DemiBold
                Layout.fillWidth: true
            }
        }
    }
}
