// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// The row's date and the wallet it goes to, side by side where there is room.
GridLayout {
    id: root

    // The SmsRowCard these fields belong to.
    required property var row

    columns: width >= 460 ? 2 : 1
    columnSpacing: 16
    rowSpacing: 16

    ColumnLayout {
        spacing: 8
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.alignment: Qt.AlignTop

        FieldLabel {
            label: "Date"
            status: root.row.dateStatus
            found: root.row.sheet.isFoundStatus(root.row.dateStatus)
        }

        RowLayout {
            spacing: 4
            Layout.fillWidth: true

            ChoiceButton {
                objectName: "dateButton"
                text: root.row.dateText
                iconName: "calendar_today"
                iconColor: root.row.dateMissing ? Theme.warning : Theme.primary
                warn: root.row.dateMissing
                Layout.fillWidth: true
                onClicked: root.row.dateRequested(root.row.index)
            }

            TextButton {
                visible: root.row.datePicked
                text: "Reset"
                onClicked: root.row.sheet.resetDate(root.row.index)
            }
        }
    }

    ColumnLayout {
        spacing: 8
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.alignment: Qt.AlignTop

        FieldLabel {
            label: "Wallet"
            status: root.row.walletStatus
            found: root.row.supported
        }

        ChoiceDropDown {
            visible: root.row.supported
            text: root.row.walletLabel
            choices: root.row.walletChoices
            Layout.fillWidth: true
            onChosen: value => root.row.sheet.chooseWallet(root.row.index, value)
        }

        Text {
            visible: !root.row.supported
            text: root.row.unsupportedText
            color: Theme.warning
            font.family: Theme.bodyFont
            font.pixelSize: 13
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.minimumHeight: 44
            verticalAlignment: Text.AlignVCenter
        }
    }
}
