// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kovani

// "Category", a mark when the choice came from the user's history, and the drop-down.
ColumnLayout {
    id: root

    required property TransactionFormModel form

    spacing: 8

    RowLayout {
        spacing: 6

        FormCaption {
            text: "Category"
        }

        Icon {
            visible: root.form.categorySuggested
            name: "auto_awesome"
            filled: true
            size: 16
            color: Theme.tertiary
        }

        Text {
            visible: root.form.categorySuggested
            text: "from your history"
            color: Theme.tertiary
            font.family: Theme.bodyFont
            font.pixelSize: 12
            font.weight: Font.DemiBold
        }
    }

    AbstractButton {
        id: dropDown

        objectName: "categoryDropDown"
        Layout.fillWidth: true
        implicitHeight: 56
        hoverEnabled: true
        focusPolicy: Qt.NoFocus
        Accessible.name: root.form.category.label
        onClicked: menu.open()

        background: Rectangle {
            radius: 14
            color: dropDown.hovered ? Theme.surfaceContainerHigh : Theme.surfaceMuted
        }

        contentItem: Item {
            CategoryOption {
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                label: root.form.category.label
                iconName: root.form.category.icon
                tone: root.form.category.color
            }

            Icon {
                name: "arrow_drop_down"
                size: 24
                color: Theme.onSurfaceVariant
                anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
            }
        }

        CategoryPickerMenu {
            id: menu

            form: root.form
            y: dropDown.height + 4
            width: dropDown.width
        }
    }
}
