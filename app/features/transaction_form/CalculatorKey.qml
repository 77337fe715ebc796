// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import Kovani

// One operator key under the amount field: Tab reaches it, but a click leaves the keyboard in
// the field.
AbstractButton {
    id: root

    property string tip

    implicitWidth: 44
    implicitHeight: 36
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    Accessible.name: tip
    ToolTip.visible: hovered && tip !== "" && visible
    ToolTip.text: tip
    ToolTip.delay: 500

    FocusRing {
        controlRadius: 10
    }

    background: Rectangle {
        radius: 10
        color: root.pressed ? Theme.surfaceContainerHighest : (root.hovered ? Theme.surfaceContainerHigh : Theme.surfaceMuted)
        border.color: Theme.border
    }

    contentItem: Text {
        text: root.text
        color: Theme.onSurface
        font.family: Theme.bodyFont
        font.pixelSize: 18
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
