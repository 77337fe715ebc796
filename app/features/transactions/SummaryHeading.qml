// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// A section heading of the summary panel.
Text {
    id: root

    color: Theme.onSurface
    font.family: Theme.displayFont
    font.pixelSize: 17
    font.weight: Font.Bold
}
