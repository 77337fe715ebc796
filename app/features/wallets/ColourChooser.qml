// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// The "Colour" caption over one swatch per palette entry.
ColumnLayout {
    id: root

    property int chosen

    signal picked(int index)

    spacing: 10

    Text {
        text: "Colour"
        color: Theme.onSurfaceVariant
        font.family: Theme.bodyFont
        font.pixelSize: 13
        font.weight: Font.DemiBold
    }

    Flow {
        spacing: 10
        Layout.fillWidth: true

        Repeater {
            model: WalletPalette.count

            WalletSwatch {
                required property int index

                objectName: "walletColour" + index
                paletteIndex: index
                chosen: index === root.chosen
                onClicked: root.picked(index)
            }
        }
    }
}
