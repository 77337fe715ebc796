// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// The mark of keyboard focus: a ring in the primary colour just outside the control it sits in,
// while that control has focus from the keyboard (Tab, Shift+Tab, a shortcut) and not after a
// click. Every control that Tab reaches and that marks no focus of its own holds one.
Rectangle {
    // The control's corner radius; the ring follows it, 3 px further out.
    property real controlRadius: 12
    readonly property Item control: parent

    anchors.fill: parent
    anchors.margins: -3
    radius: controlRadius + 3
    color: "transparent"
    border.width: 2
    border.color: Theme.primary
    visible: control !== null && control.visualFocus === true
    z: 100
}
