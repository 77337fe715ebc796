// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kovani

// One goal: its icon (a check once reached), name and percentage, a progress bar, the amounts
// and where it stands. The plus adds money; anywhere else opens the goal's actions.
Item {
    id: root

    required property var goal
    readonly property color tint: goal.reached ? "#059669" : Theme.primary

    signal addMoney(string id)
    signal openActions(string id)

    implicitHeight: row.implicitHeight + 24
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: goal.name + ", " + goal.percent
    Keys.onReturnPressed: root.openActions(goal.id)
    Keys.onEnterPressed: root.openActions(goal.id)
    Keys.onSpacePressed: root.openActions(goal.id)

    Rectangle {
        anchors { fill: parent; leftMargin: -8; rightMargin: -8; topMargin: 2; bottomMargin: 2 }
        radius: 14
        color: hover.containsMouse ? Qt.rgba(Theme.onSurface.r, Theme.onSurface.g, Theme.onSurface.b, 0.04) : "transparent"
        border.width: root.activeFocus ? 2 : 0
        border.color: Theme.primary
    }

    MouseArea {
        id: hover

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.openActions(root.goal.id)
    }

    RowLayout {
        id: row

        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
        spacing: 14

        Rectangle {
            width: 42
            height: 42
            radius: 21
            color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, 0.13)
            Layout.alignment: Qt.AlignTop

            Icon {
                anchors.centerIn: parent
                name: root.goal.reached ? "check" : root.goal.icon
                size: 22
                color: root.tint
            }
        }

        ColumnLayout {
            spacing: 6
            Layout.fillWidth: true

            RowLayout {
                spacing: 8
                Layout.fillWidth: true

                Text {
                    text: root.goal.name
                    color: Theme.onSurface
                    font.family: Theme.bodyFont
                    font.pixelSize: 15
                    font.weight: Font.Bold
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    Layout.fillWidth: true
                }

                Text {
                    text: root.goal.percent
                    color: root.tint
                    font.family: Theme.bodyFont
                    font.pixelSize: 14
                    font.weight: Font.Bold
                }
            }

            ThinBar {
                fraction: root.goal.progress
                color: root.tint
                trackColor: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, 0.14)
                implicitHeight: 8
                Layout.fillWidth: true
                Layout.preferredHeight: 8
            }

            Text {
                text: root.goal.amountLine
                color: Theme.onSurface
                font.family: Theme.bodyFont
                font.pixelSize: 13
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                Layout.fillWidth: true
            }

            Text {
                objectName: "goalStatus"
                text: root.goal.status
                color: Theme.onSurfaceVariant
                font.family: Theme.bodyFont
                font.pixelSize: 13
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }

        RoundIconButton {
            objectName: "addMoney_" + root.goal.id
            iconName: "add_circle"
            ink: root.tint
            tooltip: "Add money"
            focusPolicy: Qt.StrongFocus
            Layout.alignment: Qt.AlignVCenter
            onClicked: root.addMoney(root.goal.id)
        }
    }
}
