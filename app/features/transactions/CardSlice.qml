// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// One horizontal slice of a day card: the rounded top, a plain middle or the rounded bottom.
// Day cards are drawn slice by slice so that one flat list view can recycle their rows.
Item {
    id: root

    enum Part { Top, Middle, Bottom }

    property int part: CardSlice.Middle
    property color fill: Theme.surface
    readonly property int overhang: 40

    clip: true

    Rectangle {
        x: 0
        width: parent.width
        y: root.part === CardSlice.Top ? 0 : -root.overhang
        height: parent.height + (root.part === CardSlice.Middle ? 2 * root.overhang : root.overhang)
        radius: 20
        color: root.fill
        border.color: Theme.border
        border.width: 1
    }
}
