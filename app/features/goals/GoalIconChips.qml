// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import Kovani

// The ten goal icons as chips, exactly one chosen; each names itself in a tooltip.
Flow {
    id: root

    property var choices: []
    property int chosen: 0

    signal picked(int index)

    spacing: 8

    Repeater {
        model: root.choices

        AbstractButton {
            id: chip

            required property var modelData
            required property int index
            readonly property bool on: root.chosen === index

            objectName: "goalIcon_" + index
            width: 48
            height: 40
            focusPolicy: Qt.StrongFocus
            hoverEnabled: true
            Accessible.role: Accessible.RadioButton
            Accessible.name: modelData.label
            ToolTip.visible: hovered
            ToolTip.text: modelData.label
            ToolTip.delay: 400
            onClicked: root.picked(index)
            Keys.onReturnPressed: root.picked(index)
            Keys.onEnterPressed: root.picked(index)

            contentItem: Icon {
                name: chip.modelData.icon
                size: 22
                color: chip.on ? Theme.onSecondaryContainer : Theme.onSurfaceVariant
            }

            background: Rectangle {
                radius: 12
                color: chip.on ? Theme.secondaryContainer : (chip.hovered ? Theme.surfaceMuted : "transparent")
                border.width: chip.visualFocus ? 2 : 1
                border.color: chip.visualFocus ? Theme.primary : (chip.on ? Theme.secondaryContainer : Theme.border)
            }

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
        }
    }
}
