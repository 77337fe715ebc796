// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import Kovani

// The category chip's menu: "All categories", then a check item per category. Checking
// keeps the menu open so that several categories can be picked in one go.
Popup {
    id: root

    required property TransactionsModel model

    width: 280
    height: Math.min(420, list.contentHeight + topPadding + bottomPadding)
    padding: 6

    background: Rectangle {
        radius: 14
        color: Theme.surfaceContainerHigh
        border.color: Theme.outlineVariant
        border.width: 1
    }

    contentItem: ListView {
        id: list

        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        model: root.model.categoryOptions

        header: Column {
            width: list.width

            CategoryRow {
                width: parent.width
                circleSize: 28
                label: "All categories"
                iconName: "category"
                onClicked: root.model.clearCategories()
            }

            Rectangle {
                width: parent.width
                height: 1
                color: Theme.outlineVariant
            }
        }

        delegate: CategoryRow {
            required property var modelData

            width: list.width
            circleSize: 28
            label: modelData.label
            iconName: modelData.icon
            tone: modelData.color
            checkable: true
            checked: modelData.checked
            onClicked: root.model.toggleCategory(modelData.id)
        }
    }
}
