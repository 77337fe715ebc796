// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import Kovani

// A round icon button for a picker's month arrows; faded while it cannot act.
ToolButton {
    id: root

    property string iconName
    property string label

    implicitWidth: 40
    implicitHeight: 40
    padding: 0
    hoverEnabled: true
    Accessible.name: label
    ToolTip.visible: hovered && label !== ""
    ToolTip.delay: 400
    ToolTip.text: label

    contentItem: Icon {
        name: root.iconName
        size: 24
        color: Theme.onSurfaceVariant
        opacity: root.enabled ? 1 : 0.3
    }

    background: Rectangle {
        radius: width / 2
        color: root.hovered && root.enabled ? Qt.rgba(Theme.onSurface.r, Theme.onSurface.g, Theme.onSurface.b, 0.08) : "transparent"
    }

    HoverHandler {
        cursorShape: root.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
}
