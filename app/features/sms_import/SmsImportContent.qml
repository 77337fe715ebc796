// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// The scrolling part of the import sheet: the explanation, the message field and its
// buttons, and the review of what was read.
ColumnLayout {
    id: root

    required property SmsImportSheetModel sheetModel

    signal categoryRequested(int row, string categoryId)
    signal dateRequested(int row)

    spacing: 16

    Text {
        text: "Add from a message"
        color: Theme.onSurface
        font.family: Theme.displayFont
        font.pixelSize: 22
        font.weight: Font.Bold
        font.letterSpacing: -0.2
        Layout.fillWidth: true
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    Text {
        text: "Paste a bank or card message (several are fine, one per paragraph). Kovani reads the text you give it and never opens your messages."
        color: Theme.onSurfaceVariant
        font.family: Theme.bodyFont
        font.pixelSize: 14
        lineHeight: 1.3
        wrapMode: Text.Wrap
        Layout.fillWidth: true
        Layout.topMargin: -8
    }

    MessageField {
        placeholder: "Rs.450.00 debited from A/c XX1234 to Swiggy on 12-10-25"
        text: root.sheetModel.text
        Layout.fillWidth: true
        onTextChanged: root.sheetModel.text = text
    }

    RowLayout {
        spacing: 12
        Layout.fillWidth: true

        OutlinedButton {
            text: "Paste"
            iconName: "content_paste"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            onClicked: root.sheetModel.paste()
        }

        FilledButton {
            text: "Read message"
            iconName: "document_scanner"
            fill: Theme.secondaryContainer
            ink: Theme.onSecondaryContainer
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            onClicked: root.sheetModel.read(root.sheetModel.text)
        }
    }

    RowLayout {
        visible: root.sheetModel.nothingFound
        spacing: 8
        Layout.fillWidth: true

        Icon {
            name: "error_outline"
            size: 18
            color: Theme.warning
            Layout.alignment: Qt.AlignTop
        }

        Text {
            text: root.sheetModel.nothingFoundText
            color: Theme.warning
            font.family: Theme.bodyFont
            font.pixelSize: 14
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
    }

    RowLayout {
        visible: root.sheetModel.showSelectionLine
        Layout.fillWidth: true
        Layout.topMargin: 4

        Text {
            text: root.sheetModel.selectionText
            color: Theme.onSurface
            font.family: Theme.bodyFont
            font.pixelSize: 14
            font.weight: Font.DemiBold
            Layout.fillWidth: true
        }

        TextButton {
            text: root.sheetModel.toggleAllText
            Layout.rightMargin: -12
            onClicked: root.sheetModel.toggleAll()
        }
    }

    Repeater {
        model: root.sheetModel.rows

        delegate: SmsRowCard {
            sheet: root.sheetModel
            Layout.fillWidth: true
            onCategoryRequested: (row, categoryId) => root.categoryRequested(row, categoryId)
            onDateRequested: row => root.dateRequested(row)
        }
    }
}
