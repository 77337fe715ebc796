// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kovani

// The top bar's wallet control: the active wallet's badge, name and currency; a click opens
// the wallet picker. Without an active wallet it keeps its height and shows nothing.
Item {
    id: root

    // The widest the control grows to for a long wallet name.
    property real maximumWidth: 260
    readonly property alias picker: picker

    signal clicked

    objectName: "walletSwitcher"
    implicitHeight: 44
    implicitWidth: wallets.hasActive ? button.implicitWidth : 0

    WalletsModel {
        id: wallets
    }

    AbstractButton {
        id: button

        objectName: "walletSwitcherButton"
        visible: wallets.hasActive
        width: Math.min(implicitWidth, root.width > 0 ? root.width : implicitWidth)
        height: root.height
        implicitWidth: Math.min(root.maximumWidth, row.implicitWidth + leftPadding + rightPadding)
        leftPadding: 5
        rightPadding: 10
        hoverEnabled: true
        Accessible.name: "Wallet: " + wallets.activeName + ", " + wallets.activeCurrency

        onClicked: {
            root.clicked()
            picker.open()
        }

        FocusRing {
            controlRadius: button.height / 2
        }

        background: Rectangle {
            radius: height / 2
            color: button.hovered ? Theme.surfaceContainerLow : Theme.surface
            border.color: Theme.border
        }

        contentItem: RowLayout {
            id: row

            spacing: 10

            WalletBadge {
                size: 34
                symbol: wallets.activeSymbol
                walletColor: wallets.activeColor
            }

            ColumnLayout {
                spacing: 0
                Layout.fillWidth: true

                Text {
                    text: wallets.activeName
                    color: Theme.onSurface
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.family: Theme.bodyFont
                    font.pixelSize: 14
                    font.weight: Font.Bold
                    // Whole pixels: a fractional width is rounded down by the layout and would
                    // elide a short name ("Ma...") in a chip that has room for it.
                    Layout.fillWidth: true
                    Layout.preferredWidth: Math.ceil(implicitWidth) + 1
                    Layout.maximumWidth: Math.ceil(implicitWidth) + 1
                }

                Text {
                    text: wallets.activeCurrency
                    color: Theme.onSurfaceVariant
                    font.family: Theme.bodyFont
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                    font.letterSpacing: 0.4
                }
            }

            Icon {
                name: "unfold_more"
                size: 18
                color: Theme.onSurfaceVariant
            }
        }

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
    }

    WalletPickerSheet {
        id: picker
    }
}
