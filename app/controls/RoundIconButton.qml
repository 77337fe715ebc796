// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import Kovani

// A round icon-only button. Its tooltip also names it for screen readers; hovering and
// pressing wash it in the icon's own colour, which reads on any background (the black
// receipt viewer bar included); it fades while it cannot act.
AbstractButton {
    id: root

    property string iconName
    property string tooltip
    property color ink: Theme.onSurfaceVariant
    property int iconSize: 22

    implicitWidth: 40
    implicitHeight: 40
    padding: 0
    hoverEnabled: true
    opacity: enabled ? 1 : 0.38
    Accessible.role: Accessible.Button
    Accessible.name: tooltip
    ToolTip.visible: hovered && tooltip !== ""
    ToolTip.text: tooltip
    ToolTip.delay: 500

    HoverHandler {
        cursorShape: root.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
    }

    contentItem: Icon {
        name: root.iconName
        size: root.iconSize
        color: root.ink
    }

    background: Rectangle {
        radius: width / 2
        color: Qt.rgba(root.ink.r, root.ink.g, root.ink.b, root.down ? 0.18 : (root.hovered ? 0.1 : 0))
        border.width: root.visualFocus ? 2 : 0
        border.color: Theme.primary
    }
}
