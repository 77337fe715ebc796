// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// How far a budget has got ("75% used"), in the colour of its step.
Text {
    id: root

    // "expense", "warning" or "muted".
    property string tone

    visible: text !== ""
    color: tone === "expense" ? Theme.expense : tone === "warning" ? Theme.warning : Theme.onSurfaceVariant
    font.family: Theme.bodyFont
    font.pixelSize: 12
    font.weight: Font.Bold
}
