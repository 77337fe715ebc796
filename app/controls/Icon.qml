// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// A Material Symbols Rounded glyph by its name ("cloud_done"), outlined or filled.
Text {
    id: root

    property string name
    property bool filled: false
    property real size: 24

    text: name
    color: Theme.onSurface
    font.family: filled ? Theme.iconFilledFont : Theme.iconFont
    font.pixelSize: size
    width: size
    height: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    renderType: Text.QtRendering
    Accessible.ignored: true
}
