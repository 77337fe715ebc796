// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kovani

// Creates a savings goal or edits one: name, icon, amount needed, amount already saved and an
// optional date, with a live line of where the goal would stand. Closing it saves nothing.
BottomSheet {
    id: root

    readonly property alias form: form
    readonly property alias datePicker: datePicker
    readonly property real room: (parent ? parent.height * maxHeightRatio : 600) - topPadding - bottomPadding

    function openNew() {
        form.startNew()
        open()
    }

    function openFor(goalId) {
        form.startEdit(goalId)
        open()
    }

    function submit() {
        if (form.save())
            close()
    }

    objectName: "goalSheet"
    bottomPadding: 28
    maxHeightRatio: 0.94
    onOpened: if (!form.editing) nameField.field.forceActiveFocus()
    onClosed: datePicker.close()

    GoalForm {
        id: form
    }

    Flickable {
        id: flick

        width: parent.width
        height: Math.min(column.implicitHeight, root.room)
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column

            x: 24
            width: parent.width - 48
            spacing: 14

            GoalSheetTitle {
                text: form.title
                Layout.fillWidth: true
            }

            FilledTextField {
                id: nameField

                objectName: "goalName"
                label: "What are you saving for?"
                text: form.name
                errorText: form.nameError
                field.placeholderText: field.activeFocus ? "Goa trip" : ""
                field.placeholderTextColor: Theme.outline
                inputMethodHints: Qt.ImhNoPredictiveText
                Layout.fillWidth: true
                onTextChanged: form.name = text
                onSubmitted: root.submit()
            }

            GoalIconChips {
                choices: form.iconChoices
                chosen: form.iconIndex
                Layout.fillWidth: true
                onPicked: index => form.iconIndex = index
            }

            PrefixedField {
                objectName: "goalTarget"
                label: form.targetLabel
                prefix: form.currencySymbol + " "
                hint: form.decimals ? "0.00" : "0"
                text: form.targetText
                errorText: form.targetError
                inputMethodHints: form.decimals ? Qt.ImhFormattedNumbersOnly : Qt.ImhDigitsOnly
                Layout.fillWidth: true
                onTextChanged: form.targetText = text
                onSubmitted: root.submit()
            }

            PrefixedField {
                objectName: "goalSaved"
                label: "Already saved (optional)"
                prefix: form.currencySymbol + " "
                hint: "0"
                text: form.savedText
                errorText: form.savedError
                inputMethodHints: form.decimals ? Qt.ImhFormattedNumbersOnly : Qt.ImhDigitsOnly
                Layout.fillWidth: true
                onTextChanged: form.savedText = text
                onSubmitted: root.submit()
            }

            RowLayout {
                spacing: 8
                Layout.fillWidth: true

                OutlinedButton {
                    objectName: "goalDate"
                    text: form.dateButtonText
                    iconName: "calendar_month"
                    focusPolicy: Qt.StrongFocus
                    Layout.fillWidth: true
                    onClicked: {
                        datePicker.minimumDate = form.minimumDate
                        datePicker.maximumDate = form.maximumDate
                        datePicker.selectedDate = form.pickerDate
                        datePicker.open()
                    }
                }

                TextButton {
                    objectName: "goalNoDate"
                    visible: form.hasDate
                    text: "No date"
                    focusPolicy: Qt.StrongFocus
                    onClicked: form.clearDate()
                }
            }

            Rectangle {
                objectName: "goalHint"
                visible: form.hint !== ""
                radius: 14
                color: Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, Theme.dark ? 0.16 : 0.08)
                implicitHeight: hintRow.implicitHeight + 24
                Layout.fillWidth: true

                RowLayout {
                    id: hintRow

                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 14 }
                    spacing: 10

                    Icon {
                        name: "lightbulb"
                        size: 20
                        color: Theme.primary
                    }

                    Text {
                        text: form.hint
                        color: Theme.onSurface
                        font.family: Theme.bodyFont
                        font.pixelSize: 13
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                    }
                }
            }

            FilledButton {
                objectName: "saveGoal"
                text: form.submitLabel
                focusPolicy: Qt.StrongFocus
                Layout.fillWidth: true
                Layout.topMargin: 4
                Keys.onReturnPressed: root.submit()
                Keys.onEnterPressed: root.submit()
                onClicked: root.submit()
            }
        }
    }

    DatePickerDialog {
        id: datePicker

        title: "Reach it by"
        onAccepted: day => form.date = day
    }
}
