// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// One end of a range in a range picker's headline; muted while it is still a placeholder.
Text {
    id: root

    property bool chosen

    color: chosen ? Theme.onSurface : Theme.onSurfaceVariant
    opacity: chosen ? 1 : 0.75
    font.family: Theme.displayFont
    font.pixelSize: 20
    font.weight: Font.Bold
    font.letterSpacing: -0.3
}
