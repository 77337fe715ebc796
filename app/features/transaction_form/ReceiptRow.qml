// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kovani

// The receipt: a button to attach one, or its thumbnail with the actions on it.
Item {
    id: root

    required property TransactionFormModel form

    signal pickRequested
    signal viewRequested

    implicitHeight: form.hasReceipt ? attached.implicitHeight : attach.implicitHeight

    OutlinedButton {
        id: attach

        visible: !root.form.hasReceipt
        text: "Attach receipt"
        iconName: "receipt_long"
        focusPolicy: Qt.NoFocus
        onClicked: root.pickRequested()
    }

    RowLayout {
        id: attached

        visible: root.form.hasReceipt
        width: parent.width
        spacing: 14

        ReceiptThumbnail {
            objectName: "receiptThumbnail"
            bytes: root.form.receipt
            onClicked: root.viewRequested()
        }

        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true

            Text {
                text: "Receipt attached"
                color: Theme.onSurface
                font.family: Theme.bodyFont
                font.pixelSize: 15
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                Layout.fillWidth: true
            }

            Text {
                text: "Kept on this device only"
                color: Theme.onSurfaceVariant
                font.family: Theme.bodyFont
                font.pixelSize: 12
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
        }

        RoundIconButton {
            focusPolicy: Qt.NoFocus
            iconName: "autorenew"
            tooltip: "Replace"
            onClicked: root.pickRequested()
        }

        RoundIconButton {
            focusPolicy: Qt.NoFocus
            iconName: "delete"
            tooltip: "Remove receipt"
            onClicked: root.form.removeReceipt()
        }
    }
}
