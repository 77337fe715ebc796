// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// The outline a control shows while it has the keyboard focus (never on a mouse click).
// Put it inside the control's background; it draws just outside the control's edge.
Rectangle {
    id: root

    // The control whose focus it shows.
    property Item target

    anchors.fill: parent
    anchors.margins: -3
    color: "transparent"
    border.width: 2
    border.color: Theme.primary
    visible: target !== null && target.visualFocus === true
}
