// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// The row's other party: who paid or was paid, as read from the message or typed.
ColumnLayout {
    id: root

    // The SmsRowCard this field belongs to.
    required property var row

    spacing: 8

    FieldLabel {
        label: root.row.merchantLabel
        status: root.row.merchantStatus
        found: root.row.sheet.isFoundStatus(root.row.merchantStatus)
    }

    FilledTextField {
        id: merchantField

        objectName: "merchantField"
        label: "Merchant"
        field.placeholderText: field.activeFocus ? "Type the merchant" : ""
        field.placeholderTextColor: Theme.onSurfaceVariant
        maximumLength: 60
        Layout.fillWidth: true
        // Set once: the model trims what it keeps, and writing that back would eat the
        // space the user just typed.
        Component.onCompleted: text = root.row.merchant
        onTextChanged: {
            if (text !== root.row.merchant)
                root.row.sheet.editMerchant(root.row.index, text)
        }
    }

    Text {
        visible: root.row.merchantMissing
        text: "Not found in the message"
        color: Theme.warning
        font.family: Theme.bodyFont
        font.pixelSize: 12
        font.weight: Font.DemiBold
        Layout.leftMargin: 14
        Layout.topMargin: -4
    }
}
