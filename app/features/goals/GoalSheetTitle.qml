// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// The title of a goal sheet.
Text {
    color: Theme.onSurface
    font.family: Theme.displayFont
    font.pixelSize: 22
    font.weight: Font.Bold
    font.letterSpacing: -0.4
    wrapMode: Text.Wrap
    Accessible.role: Accessible.Heading
    Accessible.name: text
}
