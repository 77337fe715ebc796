// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import Kovani

// A round icon-only button whose tooltip also names it for screen readers.
Button {
    id: root

    property string iconName
    property string tooltip
    property color ink: Theme.onSurfaceVariant

    implicitWidth: 40
    implicitHeight: 40
    padding: 0
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    Accessible.name: tooltip
    ToolTip.visible: hovered && tooltip !== ""
    ToolTip.text: tooltip
    ToolTip.delay: 500

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    contentItem: Icon {
        name: root.iconName
        size: 22
        color: root.ink
    }

    background: Rectangle {
        radius: width / 2
        color: Qt.rgba(root.ink.r, root.ink.g, root.ink.b, root.down ? 0.18 : (root.hovered ? 0.1 : 0))
    }
}
