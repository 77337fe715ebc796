// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kovani

// The transaction form in a bottom sheet. Open it with open({...}) for a new transaction,
// an edit or "Add again"; it reports once, when it closes, with finished(saved).
BottomSheet {
    id: root

    readonly property alias form: form
    // Whether the sheet closes having saved or deleted.
    property bool saved: false
    property string againFrom
    // Out of the way while a full page (the receipt viewer) is shown above the window's pages.
    property bool suspended: false

    // After finished(false): the user chose "Add again"; open a new form from this template.
    signal addAgain(string templateId)
    signal finished(bool saved)

    // params: {existingId} to edit; {templateId} to start from a copy; otherwise a new
    // transaction of {initialType} (0 expense, 1 income, 2 refund) with {initialCategoryId}.
    function open(params) {
        const p = params || {}
        form.existingId = p.existingId || ""
        form.templateId = p.templateId || ""
        form.initialType = p.initialType || 0
        form.initialCategoryId = p.initialCategoryId || ""
        form.begin()
        saved = false
        againFrom = ""
        scroller.contentY = 0
        visible = true
        if (!form.editing)
            amount.field.field.forceActiveFocus()
    }

    maxHeightRatio: 0.92
    onSubmitted: if (form.save()) finish(true)
    onClosed: {
        if (suspended)
            return
        const template = againFrom
        againFrom = ""
        root.finished(saved)
        if (template !== "")
            root.addAgain(template)
    }

    TransactionFormModel {
        id: form
    }

    // What is left of the window's height for the sheet's content.
    readonly property real room: (parent ? parent.height * maxHeightRatio : 700) - topPadding - bottomPadding

    // The fields scroll; the main action stays below them, in sight at any window size.
    ColumnLayout {
        width: root.availableWidth
        spacing: 0

        Flickable {
            id: scroller

            objectName: "formScroller"

            contentHeight: column.implicitHeight + 16
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(contentHeight, root.room - footer.implicitHeight)
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            ColumnLayout {
                id: column

                x: 24
                width: scroller.width - 48
                spacing: 16

                Text {
                    text: form.title
                    color: Theme.onSurface
                    font.family: Theme.displayFont
                    font.pixelSize: 22
                    font.weight: Font.Bold
                }

                TypeSegments {
                    options: [
                        { label: "Expense", type: 0 },
                        { label: "Income", type: 1 },
                        { label: "Refund", type: 2 }
                    ]
                    current: form.type
                    Layout.fillWidth: true
                    onPicked: type => form.type = type
                }

                AmountSection {
                    id: amount

                    form: form
                    Layout.fillWidth: true
                    onSplitRequested: splitDialog.start(form.currency, form.amount)
                }

                FilledTextField {
                    objectName: "merchantField"
                    Layout.fillWidth: true
                    label: form.merchantLabel
                    text: form.merchant
                    errorText: form.merchantError
                    onTextChanged: form.merchant = text
                }

                FrequentPayeesRow {
                    form: form
                    Layout.fillWidth: true
                }

                CategoryField {
                    form: form
                    Layout.fillWidth: true
                }

                InvestmentHint {
                    text: form.investmentHint
                    Layout.fillWidth: true
                }

                DateRow {
                    form: form
                    Layout.fillWidth: true
                    onPickRequested: root.pickDate()
                }

                ReceiptRow {
                    form: form
                    Layout.fillWidth: true
                    onPickRequested: picker.pick()
                    onViewRequested: root.viewReceipt()
                }

                NoteField {
                    form: form
                    Layout.fillWidth: true
                }
            }
        }

        Item {
            id: footer

            implicitHeight: actions.implicitHeight + 12
            Layout.fillWidth: true

            Rectangle {
                width: parent.width
                height: 1
                color: Theme.border
                visible: scroller.contentHeight > scroller.height
            }

            FormActions {
                id: actions

                form: form
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 24; rightMargin: 24 }
                onSaveRequested: if (form.save()) root.finish(true)
                onAddAgainRequested: {
                    root.againFrom = form.addAgainTemplate()
                    root.finish(false)
                }
                onDeleteRequested: deleteDialog.ask(form.existingId, form.deletePrompt, null)
            }
        }
    }

    SplitBillDialog {
        id: splitDialog

        onAccepted: form.applySplit(split)
    }

    DeleteTransactionDialog {
        id: deleteDialog

        onAccepted: if (form.deleteTransaction()) root.finish(true)
    }

    DatePickerDialog {
        id: datePicker

        title: "Transaction date"
        onAccepted: day => form.setDay(day)
    }

    ReceiptPicker {
        id: picker

        onPicked: bytes => form.attachReceipt(bytes)
    }

    // Pages sit below every popup, so the sheet steps aside while the viewer is up and comes
    // back as it was when the viewer goes.
    function viewReceipt() {
        // Bytes do not survive the page stack's property handling, so they are set once pushed.
        const page = Nav.push(Qt.resolvedUrl("../receipts/ReceiptViewerPage.qml"))
        if (!page)
            return
        page.bytes = form.receipt
        suspended = true
        close()
        page.leaving.connect(() => {
            suspended = false
            visible = true
        })
    }

    function finish(result) {
        saved = result
        close()
    }

    function pickDate() {
        datePicker.minimumDate = form.firstPickable
        datePicker.maximumDate = form.lastPickable
        datePicker.selectedDate = form.day
        datePicker.open()
    }
}
