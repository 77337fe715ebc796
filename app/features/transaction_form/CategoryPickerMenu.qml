// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import Kovani

// The category drop-down's list: every category a user picks from, the chosen one marked.
Popup {
    id: root

    required property TransactionFormModel form

    height: Math.min(420, list.contentHeight + topPadding + bottomPadding)
    padding: 6

    background: Rectangle {
        radius: 14
        color: Theme.surfaceContainerHigh
        border.color: Theme.outlineVariant
    }

    contentItem: ListView {
        id: list

        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        model: root.form.categoryOptions

        delegate: ItemDelegate {
            id: option

            required property var modelData
            readonly property bool chosen: root.form.category.id === modelData.id

            width: list.width
            height: 48
            hoverEnabled: true
            onClicked: {
                root.form.pickCategory(modelData.id)
                root.close()
            }

            background: Rectangle {
                radius: 8
                color: option.chosen ? Theme.secondaryContainer
                                     : (option.hovered ? Theme.surfaceContainerHighest : "transparent")
            }

            contentItem: Item {
                CategoryOption {
                    x: 6
                    anchors.verticalCenter: parent.verticalCenter
                    label: option.modelData.label
                    iconName: option.modelData.icon
                    tone: option.modelData.color
                }

                Icon {
                    visible: option.chosen
                    name: "check"
                    size: 20
                    color: Theme.primary
                    anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
                }
            }
        }
    }
}
