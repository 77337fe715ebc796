// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import Kovani

// A round icon-only button named by its tooltip.
AbstractButton {
    id: root

    property string iconName
    property string tip
    property color ink: Theme.onSurfaceVariant

    implicitWidth: 40
    implicitHeight: 40
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    Accessible.name: tip
    ToolTip.visible: hovered && tip !== ""
    ToolTip.text: tip
    ToolTip.delay: 500

    background: Rectangle {
        radius: 20
        color: root.pressed ? Theme.surfaceContainerHighest : (root.hovered ? Theme.surfaceContainerHigh : "transparent")
    }

    contentItem: Icon {
        name: root.iconName
        size: 22
        color: root.ink
    }
}
