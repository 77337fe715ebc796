// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kovani

// Creates a wallet, or edits one: its name, currency (with an exchange rate when it changes)
// and colour, and deletes it after asking. `finished(changed)` follows every close.
BottomSheet {
    id: root

    readonly property alias form: form
    readonly property alias deleteDialog: deleteDialog
    readonly property real room: (parent ? parent.height * maxHeightRatio : 600) - topPadding - bottomPadding
    property bool changed: false

    signal finished(bool changed)

    function openNew() {
        form.startNew()
        changed = false
        open()
    }

    function save() {
        if (form.save()) {
            root.changed = true
            root.close()
        }
    }

    function openFor(walletId) {
        form.startEdit(walletId)
        changed = false
        open()
    }

    objectName: "walletSheet"
    bottomPadding: 28
    onOpened: if (!form.editing) nameField.field.forceActiveFocus()
    onSubmitted: save()
    onClosed: {
        deleteDialog.close()
        finished(changed)
    }

    WalletForm {
        id: form
    }

    Flickable {
        id: flick

        width: parent.width
        height: Math.min(column.implicitHeight, root.room)
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column

            x: 24
            width: parent.width - 48
            spacing: 16

            ColumnLayout {
                spacing: 6
                Layout.fillWidth: true
                Layout.bottomMargin: 4

                SheetTitle {
                    text: form.title
                    Layout.fillWidth: true
                }

                Text {
                    text: "Each wallet is its own dashboard with one currency, so totals never mix."
                    color: Theme.onSurfaceVariant
                    font.family: Theme.bodyFont
                    font.pixelSize: 14
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }
            }

            FilledTextField {
                id: nameField

                objectName: "walletName"
                label: "Name"
                leadingIcon: "account_balance_wallet"
                text: form.name
                maximumLength: 60
                errorText: form.nameError
                field.placeholderText: field.activeFocus ? "e.g. Travel, Business" : ""
                field.placeholderTextColor: Theme.outline
                Layout.fillWidth: true
                onTextChanged: form.name = text
                onSubmitted: saveButton.clicked()
            }

            CurrencyDropdown {
                objectName: "walletCurrency"
                label: "Currency"
                leadingIcon: "payments"
                model: form.currencyChoices
                textRole: "label"
                currentIndex: form.currencyIndex
                Layout.fillWidth: true
                onActivated: index => form.currencyIndex = index
            }

            RateField {
                visible: form.showRate
                label: form.rateLabel
                helper: form.rateHelper
                text: form.rateText
                errorText: form.rateError
                Layout.fillWidth: true
                onTextChanged: form.rateText = text
            }

            ColourChooser {
                chosen: form.colorIndex
                Layout.fillWidth: true
                Layout.topMargin: 2
                onPicked: index => form.colorIndex = index
            }

            FilledButton {
                id: saveButton

                objectName: "saveWallet"
                text: form.submitLabel
                Layout.fillWidth: true
                Layout.topMargin: 6
                onClicked: root.save()
            }

            TextButton {
                visible: form.canDelete
                text: "Delete wallet"
                iconName: "delete"
                ink: Theme.expense
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: -6
                onClicked: deleteDialog.open()
            }
        }
    }

    WalletDeleteDialog {
        id: deleteDialog

        heading: form.deleteTitle
        message: form.deleteText
        onAccepted: {
            root.changed = form.remove()
            root.close()
        }
    }
}
