// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// A wallet's badge beside its name and, below the name, a muted line.
RowLayout {
    id: root

    property string name
    property string line
    property string symbol
    property color walletColor
    property real badgeSize: 40
    property int nameWeight: Font.Bold

    spacing: 12

    WalletBadge {
        size: root.badgeSize
        symbol: root.symbol
        walletColor: root.walletColor
    }

    ColumnLayout {
        spacing: 2
        Layout.fillWidth: true

        Text {
            text: root.name
            color: Theme.onSurface
            elide: Text.ElideRight
            maximumLineCount: 1
            font.family: Theme.bodyFont
            font.pixelSize: 15
            font.weight: root.nameWeight
            Layout.fillWidth: true
        }

        Text {
            text: root.line
            color: Theme.onSurfaceVariant
            elide: Text.ElideRight
            font.family: Theme.bodyFont
            font.pixelSize: 13
            Layout.fillWidth: true
        }
    }
}
