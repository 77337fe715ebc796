// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kovani

// The amount field with its arithmetic helper line and the calculator keys.
ColumnLayout {
    id: root

    required property TransactionFormModel form
    readonly property alias field: amountField

    signal splitRequested

    spacing: 8

    PrefixedField {
        id: amountField

        objectName: "amountField"
        Layout.fillWidth: true
        label: root.form.amountLabel
        prefix: root.form.amountPrefix
        hint: root.form.amountHint
        text: root.form.amount
        errorText: root.form.amountError
        inputMethodHints: root.form.decimalAmount ? Qt.ImhFormattedNumbersOnly : Qt.ImhDigitsOnly
        onTextChanged: root.form.amount = text
    }

    Text {
        objectName: "amountHelper"
        text: root.form.amountHelper
        color: root.form.amountHelper.startsWith("=") ? Theme.primary : Theme.onSurfaceVariant
        font.family: Theme.bodyFont
        font.pixelSize: 12
        font.weight: root.form.amountHelper.startsWith("=") ? Font.Bold : Font.Normal
        visible: root.form.amountError === ""
        Layout.leftMargin: 16
    }

    Flow {
        spacing: 8
        Layout.fillWidth: true

        Repeater {
            model: [
                { key: "+", tip: "Add" },
                { key: "−", tip: "Subtract" },
                { key: "×", tip: "Multiply" },
                { key: "÷", tip: "Divide" }
            ]

            delegate: CalculatorKey {
                required property var modelData

                text: modelData.key
                tip: modelData.tip
                onClicked: {
                    const f = amountField.field
                    const focused = f.activeFocus
                    const cursor = root.form.insertOperator(focused ? f.selectionStart : -1,
                                                            focused ? f.selectionEnd : -1, modelData.key)
                    f.cursorPosition = cursor
                    f.forceActiveFocus()
                }
            }
        }

        TextButton {
            visible: root.form.canUseTotal
            text: "= Use total"
            focusPolicy: Qt.TabFocus
            implicitHeight: 36
            onClicked: root.form.useTotal()
        }

        TextButton {
            visible: root.form.canSplit
            text: "Split bill"
            iconName: "call_split"
            focusPolicy: Qt.TabFocus
            implicitHeight: 36
            onClicked: root.splitRequested()
        }
    }
}
