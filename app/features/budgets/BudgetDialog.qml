// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts
import Kovani

// Sets, changes or removes the budget of one key for every month or the shown month only.
// A refusal of the budget rules shows under the field and keeps the dialog open.
Dialog {
    id: root

    readonly property alias form: form

    function openFor(key, month) {
        form.start(key, month)
        open()
    }

    function submit() {
        if (form.save())
            accept()
    }

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(440, parent ? parent.width - 48 : 440)
    modal: true
    focus: true
    padding: 24
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onOpened: amountField.field.forceActiveFocus()

    BudgetDialogForm {
        id: form
    }

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.4)
    }

    background: Rectangle {
        radius: 24
        color: Theme.surface
        border.color: Theme.border
    }

    contentItem: ColumnLayout {
        spacing: 14

        Text {
            text: form.title
            color: Theme.onSurface
            font.family: Theme.displayFont
            font.pixelSize: 20
            font.weight: Font.Bold
            elide: Text.ElideRight
            Layout.fillWidth: true
        }

        ScopeSegments {
            monthOnly: form.monthOnly
            monthOnlyLabel: form.monthOnlyLabel
            Layout.fillWidth: true
            onPicked: monthOnly => {
                form.monthOnly = monthOnly
                amountField.field.forceActiveFocus()
            }
        }

        PrefixedField {
            id: amountField

            objectName: "budgetAmount"
            label: form.fieldLabel
            prefix: form.currencySymbol + " "
            hint: form.decimals ? "0.00" : "0"
            text: form.amountText
            errorText: form.error
            inputMethodHints: form.decimals ? Qt.ImhFormattedNumbersOnly : Qt.ImhDigitsOnly
            Layout.fillWidth: true
            onTextChanged: form.amountText = text
            onSubmitted: root.submit()
        }

        Text {
            objectName: "budgetHelp"
            text: form.fieldHelp
            color: Theme.onSurfaceVariant
            font.family: Theme.bodyFont
            font.pixelSize: 13
            wrapMode: Text.Wrap
            maximumLineCount: 4
            elide: Text.ElideRight
            Layout.fillWidth: true
        }

        RowLayout {
            spacing: 8
            Layout.topMargin: 4
            Layout.alignment: Qt.AlignRight

            TextButton {
                objectName: "budgetCancel"
                text: "Cancel"
                focusPolicy: Qt.StrongFocus
                onClicked: root.reject()
            }

            FilledButton {
                objectName: "budgetSave"
                text: "Save"
                focusPolicy: Qt.StrongFocus
                implicitWidth: 110
                onClicked: root.submit()
            }
        }
    }
}
