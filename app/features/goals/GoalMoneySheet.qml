// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kovani

// Puts money into a goal or takes some out. Only the goal changes; no transaction is made.
BottomSheet {
    id: root

    readonly property alias form: form

    function openFor(goalId, takeOut) {
        form.start(goalId, takeOut)
        open()
    }

    function submit() {
        if (form.submit())
            close()
    }

    objectName: "goalMoneySheet"
    bottomPadding: 28
    onOpened: amountField.field.forceActiveFocus()

    GoalMoneyForm {
        id: form
    }

    ColumnLayout {
        x: 24
        width: parent.width - 48
        spacing: 14

        GoalSheetTitle {
            text: form.title
            Layout.fillWidth: true
        }

        Text {
            text: form.line
            color: Theme.onSurfaceVariant
            font.family: Theme.bodyFont
            font.pixelSize: 14
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.topMargin: -6
        }

        PrefixedField {
            id: amountField

            objectName: "goalMoneyAmount"
            label: form.amountLabel
            prefix: form.currencySymbol + " "
            hint: form.decimals ? "0.00" : "0"
            text: form.amountText
            errorText: form.error
            field.font.pixelSize: 20
            field.font.weight: Font.Bold
            inputMethodHints: form.decimals ? Qt.ImhFormattedNumbersOnly : Qt.ImhDigitsOnly
            Layout.fillWidth: true
            onTextChanged: form.amountText = text
            onSubmitted: root.submit()
        }

        Flow {
            visible: form.suggestions.length > 0
            spacing: 8
            Layout.fillWidth: true

            Repeater {
                model: form.suggestions

                AbstractButton {
                    id: chip

                    required property var modelData

                    text: modelData.label
                    focusPolicy: Qt.StrongFocus
                    hoverEnabled: true
                    implicitHeight: 36
                    implicitWidth: chipText.implicitWidth + 28
                    Accessible.role: Accessible.Button
                    Accessible.name: text
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    onClicked: amountField.text = modelData.text

                    contentItem: Text {
                        id: chipText

                        text: chip.text
                        color: Theme.onSecondaryContainer
                        font.family: Theme.bodyFont
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }

                    background: Rectangle {
                        radius: 10
                        color: chip.hovered ? Qt.darker(Theme.secondaryContainer, 1.05) : Theme.secondaryContainer
                        border.width: chip.visualFocus ? 2 : 0
                        border.color: Theme.primary
                    }

                    HoverHandler {
                        cursorShape: Qt.PointingHandCursor
                    }
                }
            }
        }

        FilledButton {
            objectName: "submitGoalMoney"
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
