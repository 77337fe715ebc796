// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// A wallet's round mark: its colour with the currency symbol in white.
Rectangle {
    id: root

    property real size: 36
    property string symbol
    property color walletColor: WalletPalette.color(0)

    implicitWidth: size
    implicitHeight: size
    width: size
    height: size
    radius: size / 2
    color: walletColor
    Accessible.ignored: true

    Text {
        anchors.centerIn: parent
        text: root.symbol
        color: "white"
        font.family: Theme.bodyFont
        font.pixelSize: Math.max(1, Math.round(root.size * 0.46))
        font.weight: Font.Bold
    }
}
