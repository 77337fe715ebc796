// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kovani

// Everything above the rows of the statement review: the heading, the file and what was found
// in it (or why it cannot be imported), the wallets the rows go to, a CSV file's columns and
// the ticked count.
ColumnLayout {
    id: root

    required property StatementImportSheetModel sheetModel

    signal chooseFile

    spacing: 16

    Text {
        text: "Import a statement"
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
        visible: !root.sheetModel.loaded
        text: "Bring your history from a bank's CSV download, an OFX or QFX statement or a QIF export. You review every row first; nothing is added until you tap Add."
        color: Theme.onSurfaceVariant
        font.family: Theme.bodyFont
        font.pixelSize: 14
        lineHeight: 1.3
        wrapMode: Text.Wrap
        Layout.fillWidth: true
        Layout.topMargin: -8
    }

    RowLayout {
        visible: root.sheetModel.reading
        spacing: 12
        Layout.fillWidth: true

        BusyIndicator {
            running: root.sheetModel.reading
            implicitWidth: 28
            implicitHeight: 28
        }

        Text {
            objectName: "statementReadProgress"
            // How much of a large file has come in; then its rows are read.
            text: root.sheetModel.readPercent < 100
                  ? "Reading " + root.sheetModel.fileName + "\u2026 " + root.sheetModel.readPercent + "%"
                  : "Reading the rows of " + root.sheetModel.fileName + "\u2026"
            color: Theme.onSurface
            font.family: Theme.bodyFont
            font.pixelSize: 14
            elide: Text.ElideMiddle
            Layout.fillWidth: true
        }
    }

    ErrorBanner {
        objectName: "statementError"
        visible: root.sheetModel.error !== ""
        message: root.sheetModel.fileName + ": " + root.sheetModel.error
        Layout.fillWidth: true
    }

    StatementFileLine {
        sheetModel: root.sheetModel
        Layout.fillWidth: true
        onChooseFile: root.chooseFile()
    }

    FilledButton {
        objectName: "chooseStatementButton"
        visible: !root.sheetModel.loaded && !root.sheetModel.reading
        text: root.sheetModel.error !== "" ? "Choose another file" : "Choose a file"
        iconName: "upload_file"
        Layout.fillWidth: true
        onClicked: root.chooseFile()
    }

    Repeater {
        model: root.sheetModel.targets

        delegate: RowLayout {
            required property var modelData

            spacing: 12
            Layout.fillWidth: true

            Text {
                text: modelData.followsWallet || modelData.currency === "" ? "Rows go to" : modelData.currency + " rows go to"
                color: Theme.onSurfaceVariant
                font.family: Theme.bodyFont
                font.pixelSize: 14
                font.weight: Font.DemiBold
                Layout.preferredWidth: 130
            }

            ChoiceDropDown {
                objectName: "targetWallet"
                text: modelData.walletLabel
                choices: modelData.choices
                Accessible.name: (modelData.followsWallet ? "Wallet for the rows: " : "Wallet for " + modelData.currency + " rows: ") + text
                Layout.fillWidth: true
                Layout.maximumWidth: 360
                onChosen: value => root.sheetModel.chooseTarget(modelData.currency, value)
            }

            Item {
                Layout.fillWidth: true
            }
        }
    }

    CsvMappingPanel {
        visible: root.sheetModel.csv.active
        mapping: root.sheetModel.csv
        Layout.fillWidth: true
    }

    RowLayout {
        visible: root.sheetModel.count > 1
        Layout.fillWidth: true
        Layout.topMargin: 4
        Layout.bottomMargin: 4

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

    Item {
        implicitHeight: 4
    }
}
