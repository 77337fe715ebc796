// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// One toast: the kind's icon in a circle of its tone, the message (up to three lines) and an
// optional action, on the inverse surface with a border in the tone colour.
Rectangle {
    id: root

    property string message
    property int kind: ToastCenter.Info
    property string icon
    // Empty: no button.
    property string actionLabel
    readonly property color tone: kind === ToastCenter.Success ? Theme.income
                                : kind === ToastCenter.Error ? Theme.expense
                                : kind === ToastCenter.Warning ? Theme.warning : Theme.inversePrimary

    signal actionTriggered

    implicitWidth: row.implicitWidth + 20
    implicitHeight: Math.max(56, row.implicitHeight + 20)
    radius: 16
    color: Theme.inverseSurface
    border.color: tone
    border.width: 1.5
    Accessible.role: Accessible.AlertMessage
    Accessible.name: message

    // A soft shadow lifts the card off the page without an effect.
    Repeater {
        model: [{ grow: 2, y: 3, alpha: 0.10 }, { grow: 6, y: 6, alpha: 0.05 }]

        Rectangle {
            required property var modelData

            z: -1
            x: -modelData.grow
            y: modelData.y - modelData.grow
            width: root.width + 2 * modelData.grow
            height: root.height + 2 * modelData.grow
            radius: root.radius + modelData.grow
            color: Qt.rgba(0, 0, 0, modelData.alpha)
        }
    }

    RowLayout {
        id: row

        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 12; rightMargin: 8 }
        spacing: 12

        Rectangle {
            width: 32
            height: 32
            radius: 16
            color: root.tone
            Layout.alignment: Qt.AlignVCenter

            Icon {
                anchors.centerIn: parent
                name: root.icon
                size: 20
                color: Theme.inverseSurface
            }
        }

        Text {
            text: root.message
            color: Theme.onInverseSurface
            font.family: Theme.bodyFont
            font.pixelSize: 14
            font.weight: Font.Medium
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
            Layout.fillWidth: true
            Layout.rightMargin: root.actionLabel === "" ? 8 : 0
        }

        TextButton {
            visible: root.actionLabel !== ""
            text: root.actionLabel
            ink: Theme.inversePrimary
            onClicked: root.actionTriggered()
        }
    }
}
