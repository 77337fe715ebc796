// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// A wallet sheet's heading with the wallets help button beside it.
RowLayout {
    id: root

    property string text

    spacing: 6

    Text {
        text: root.text
        color: Theme.onSurface
        font.family: Theme.displayFont
        font.pixelSize: 22
        font.weight: Font.Bold
        font.letterSpacing: -0.2
        elide: Text.ElideRight
        Layout.fillWidth: true
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    HelpIconButton {
        objectName: "walletHelp"
        topic: HelpTopic.Wallets
    }
}
