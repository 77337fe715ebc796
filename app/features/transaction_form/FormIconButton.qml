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
        // A wash of the icon's own colour reads on any background, the black viewer bar included.
        color: Qt.rgba(root.ink.r, root.ink.g, root.ink.b, root.pressed ? 0.18 : (root.hovered ? 0.1 : 0))
    }

    contentItem: Icon {
        name: root.iconName
        size: 22
        color: root.ink
    }
}
