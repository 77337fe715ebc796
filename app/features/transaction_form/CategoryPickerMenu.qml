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

        delegate: CategoryRow {
            required property var modelData

            width: list.width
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
