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

    CategoryRow {
        id: dropDown

        objectName: "categoryDropDown"
        Layout.fillWidth: true
        implicitHeight: 56
        leftPadding: 12
        rightPadding: 12
        focusPolicy: Qt.NoFocus
        Accessible.role: Accessible.Button
        label: root.form.category.label
        iconName: root.form.category.icon
        tone: root.form.category.color
        trailingIcon: "arrow_drop_down"
        onClicked: menu.open()

        background: Rectangle {
            radius: 14
            color: dropDown.hovered ? Theme.surfaceContainerHigh : Theme.surfaceMuted
        }

        CategoryPickerMenu {
            id: menu

            form: root.form
            y: dropDown.height + 4
            width: dropDown.width
        }
    }
}
