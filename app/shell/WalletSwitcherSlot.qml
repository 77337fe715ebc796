// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// The top bar's place for the wallet switcher, which opens the wallet picker itself.
Item {
    id: root

    objectName: "walletSwitcherSlot"
    implicitHeight: switcher.height

    WalletSwitcher {
        id: switcher

        objectName: "walletSwitcher"
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        maximumWidth: Math.min(260, root.width)
    }
}
