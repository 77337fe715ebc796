// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// "Kovani" with its gold full stop, in Sora.
Text {
    id: root

    property color ink: Theme.onSurface
    property real size: 20

    textFormat: Text.StyledText
    text: "Kovani<font color=\"" + Theme.accent + "\">.</font>"
    color: ink
    font.family: Theme.displayFont
    font.weight: Font.Bold
    font.pixelSize: size
    font.letterSpacing: -0.4
    Accessible.name: "Kovani"
}
