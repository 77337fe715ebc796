// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import Kovani

// The category drop-down's list: every category a user picks from, the chosen one marked.
DropDownPopup {
    id: root

    required property TransactionFormModel form

    implicitHeight: Math.min(420, list.contentHeight + topPadding + bottomPadding)
    // Opens on the chosen category, so that the arrow keys start from it.
    onOpened: list.startAt(root.form.categoryOptions.findIndex(option => option.id === root.form.category.id))

    contentItem: DropDownList {
        id: list

        objectName: "categoryList"
        model: root.form.categoryOptions

        delegate: CategoryRow {
            required property var modelData

            width: list.width
            focusPolicy: Qt.NoFocus
            label: modelData.label
            iconName: modelData.icon
            tone: modelData.color
            current: root.form.category.id === modelData.id
            onClicked: {
                root.form.pickCategory(modelData.id)
                root.close()
            }
        }
    }
}
