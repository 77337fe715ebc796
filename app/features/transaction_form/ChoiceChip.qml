// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import Kovani

// A chip that shows whether its choice is the current one, with a check mark when it is.
AbstractButton {
    id: root

    property bool selected: false
    readonly property color ink: selected ? Theme.onSecondaryContainer : Theme.onSurface

    implicitHeight: 36
    implicitWidth: row.implicitWidth + 28
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    Accessible.role: Accessible.RadioButton
    Accessible.checked: selected

    FocusRing {
        controlRadius: 10
    }

    background: Rectangle {
        radius: 10
        color: root.selected ? Theme.secondaryContainer : (root.hovered ? Theme.surfaceContainerHigh : Theme.surface)
        border.color: root.selected ? "transparent" : Theme.outlineVariant
    }

    contentItem: Item {
        Row {
            id: row

            anchors.centerIn: parent
            spacing: 6

            Icon {
                visible: root.selected
                name: "check"
                size: 18
                color: root.ink
                anchors.verticalCenter: parent.verticalCenter
            }

            Text {
                text: root.text
                color: root.ink
                font.family: Theme.bodyFont
                font.pixelSize: 13
                font.weight: Font.DemiBold
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}
