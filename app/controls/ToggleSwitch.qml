// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import Kovani

// An on/off switch in the theme's colours. `checked` follows what it shows; a click only asks
// through toggledTo(on), so the owner decides and the switch never runs ahead of the state.
AbstractButton {
    id: root

    property bool on: false

    signal toggledTo(bool on)

    implicitWidth: 52
    implicitHeight: 32
    checkable: false
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: on
    onClicked: root.toggledTo(!root.on)
    Keys.onReturnPressed: root.toggledTo(!root.on)

    background: Rectangle {
        radius: height / 2
        color: root.on ? Theme.primary : Theme.surfaceMuted
        border.width: root.on ? 0 : 1.5
        border.color: Theme.outline
        opacity: root.enabled ? 1 : 0.5

        Rectangle {
            width: root.on ? 22 : 16
            height: width
            radius: width / 2
            anchors.verticalCenter: parent.verticalCenter
            x: root.on ? parent.width - width - 5 : 8
            color: root.on ? Theme.onPrimary : Theme.outline

            Behavior on x {
                enabled: !Theme.reduceMotion
                NumberAnimation { duration: 150; easing.type: Easing.OutCubic }
            }
        }

        Rectangle {
            anchors { fill: parent; margins: -3 }
            radius: height / 2
            color: "transparent"
            border.width: 2
            border.color: Theme.primary
            visible: root.visualFocus
        }
    }
}
