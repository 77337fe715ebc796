// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import Kovani

// The list that drops from a control (a drop-down, a chip's menu). It takes the keyboard while
// open, so Escape closes it alone and not the sheet or dialog it sits in; it goes with the
// control it belongs to; and it stays inside the window, flipping above the control or
// growing shorter where there is no room below.
Popup {
    id: root

    // Whether the control the list drops from is still shown.
    readonly property bool anchorShown: parent ? parent.visible : false

    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    margins: 8
    padding: 6
    onAnchorShownChanged: if (!anchorShown) close()

    background: Rectangle {
        radius: 14
        color: Theme.surfaceContainerHigh
        border.color: Theme.outlineVariant
        border.width: 1
    }
}
