// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// The bar above the sections. Wide: the account button, the wallet switcher across the middle
// and the sync badge. Narrow: the brand mark with sync badge and account button, then the
// wallet switcher on a row of its own.
Item {
    id: root

    property bool wide: true
    // Room kept free on the right (for the floating add button).
    property real trailingInset: 0

    signal accountClicked

    implicitHeight: wide ? 64 : 116

    RowLayout {
        visible: root.wide
        anchors { fill: parent; leftMargin: 24; rightMargin: 24 + root.trailingInset; topMargin: 12; bottomMargin: 12 }
        spacing: 16

        AccountButton {
            onClicked: root.accountClicked()
        }

        WalletSwitcherSlot {
            Layout.fillWidth: true
        }

        SyncBadge {
            objectName: "syncBadge"
        }
    }

    ColumnLayout {
        visible: !root.wide
        anchors { fill: parent; leftMargin: 16; rightMargin: 16; topMargin: 12; bottomMargin: 8 }
        spacing: 12

        RowLayout {
            spacing: 12
            Layout.fillWidth: true

            BrandMark {
                tileSize: 34
                nameSize: 20
            }

            Item {
                Layout.fillWidth: true
            }

            SyncBadge {
            objectName: "syncBadge"
        }

            AccountButton {
                onClicked: root.accountClicked()
            }
        }

        WalletSwitcherSlot {
            Layout.fillWidth: true
        }
    }
}
