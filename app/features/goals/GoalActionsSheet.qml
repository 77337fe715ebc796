// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kovani

// What can be done with one goal. The choice closes the sheet first.
BottomSheet {
    id: root

    property var goal: ({})

    signal chosen(string action, string goalId)

    function openFor(row) {
        goal = row
        open()
    }

    function choose(action) {
        const id = goal.id
        close()
        chosen(action, id)
    }

    objectName: "goalActionsSheet"
    onOpened: actions.itemAt(0).forceActiveFocus()

    ColumnLayout {
        width: parent.width
        spacing: 2

        Text {
            text: root.goal.name || ""
            color: Theme.onSurface
            font.family: Theme.displayFont
            font.pixelSize: 18
            font.weight: Font.Bold
            elide: Text.ElideRight
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.bottomMargin: 8
        }

        Repeater {
            id: actions

            model: [
                { action: "add", label: "Add money", icon: "add_circle", shown: true },
                { action: "takeOut", label: "Take money out", icon: "remove_circle", shown: root.goal.canTakeOut === true },
                { action: "edit", label: "Edit goal", icon: "edit", shown: true },
                { action: "delete", label: "Delete goal", icon: "delete", shown: true }
            ]

            ItemDelegate {
                id: item

                required property var modelData

                objectName: "goalAction_" + modelData.action
                visible: modelData.shown
                text: modelData.label
                focusPolicy: Qt.StrongFocus
                Layout.fillWidth: true
                leftPadding: 24
                rightPadding: 24
                implicitHeight: 52
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                onClicked: root.choose(modelData.action)

                readonly property color ink: modelData.action === "delete" ? Theme.expense : Theme.onSurface

                contentItem: RowLayout {
                    spacing: 16

                    Icon {
                        name: item.modelData.icon
                        color: item.ink
                        size: 22
                    }

                    Text {
                        text: item.text
                        color: item.ink
                        font.family: Theme.bodyFont
                        font.pixelSize: 15
                        font.weight: Font.DemiBold
                        Layout.fillWidth: true
                    }
                }

                background: Rectangle {
                    color: item.hovered || item.visualFocus
                           ? Qt.rgba(Theme.onSurface.r, Theme.onSurface.g, Theme.onSurface.b, 0.06) : "transparent"
                    border.width: item.visualFocus ? 2 : 0
                    border.color: Theme.primary
                }
            }
        }
    }
}
