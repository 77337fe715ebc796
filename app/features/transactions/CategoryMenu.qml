// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import Kovani

// The category chip's menu: "All categories", then a check item per category. Checking
// keeps the menu open so that several categories can be picked in one go.
DropDownPopup {
    id: root

    required property TransactionsModel model

    width: 280
    implicitHeight: Math.min(420, list.contentHeight + topPadding + bottomPadding)

    onOpened: list.startAt(0)

    contentItem: DropDownList {
        id: list

        objectName: "categoryMenuList"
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
            focusPolicy: Qt.NoFocus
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
