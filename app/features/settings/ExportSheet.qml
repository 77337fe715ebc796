// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtCore
import QtQuick.Controls.Basic
import QtQuick.Dialogs
import QtQuick.Layouts
import Kovani

// "Export": the format (PDF first, chosen afresh at each opening) and a period row per preset
// with its count. A tapped row starts the export; while the report is drawn the sheet says so,
// then the save dialog takes over.
BottomSheet {
    id: root

    property int format: ExportRunner.Pdf

    onAboutToShow: format = ExportRunner.Pdf
    closePolicy: runner.busy ? Popup.NoAutoClose : (Popup.CloseOnEscape | Popup.CloseOnPressOutside)

    ExportPeriods {
        id: periods
    }

    ExportRunner {
        id: runner

        objectName: "exportRunner"
        onSaveLocationRequested: (label, extension, suggestedName) => {
            root.close()
            saveDialog.nameFilters = [label + " (*." + extension + ")"]
            saveDialog.defaultSuffix = extension
            saveDialog.selectedFile = saveDialog.currentFolder + "/" + suggestedName
            saveDialog.open()
        }
    }

    FileDialog {
        id: saveDialog

        fileMode: FileDialog.SaveFile
        title: "Save the export"
        currentFolder: StandardPaths.writableLocation(StandardPaths.DocumentsLocation)
        onAccepted: runner.chooseLocation(selectedFile)
        onRejected: runner.chooseLocation("")
    }

    ColumnLayout {
        width: parent.width
        spacing: 0

        Text {
            text: "Export"
            color: Theme.onSurface
            font.family: Theme.displayFont
            font.pixelSize: 20
            font.weight: Font.Bold
            Layout.leftMargin: 28
            Layout.topMargin: 4
        }

        Text {
            objectName: "exportDescription"
            text: periods.description(root.format)
            color: Theme.onSurfaceVariant
            font.pixelSize: 14
            lineHeight: 1.25
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.leftMargin: 28
            Layout.rightMargin: 28
            Layout.topMargin: 6
        }

        SegmentedChoice {
            objectName: "exportFormat"
            options: ["PDF", "CSV"]
            icons: ["picture_as_pdf", "table_chart"]
            current: root.format
            enabled: !runner.busy
            onChosen: index => root.format = index
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 16
            Layout.bottomMargin: 8
        }

        RowLayout {
            visible: runner.busy
            spacing: 12
            Layout.leftMargin: 28
            Layout.topMargin: 8
            Layout.bottomMargin: 8

            BusyIndicator {
                objectName: "exportBusy"
                running: runner.busy
                implicitWidth: 28
                implicitHeight: 28
            }

            Text {
                text: root.format === ExportRunner.Pdf ? "Preparing your report…" : "Preparing your spreadsheet…"
                color: Theme.onSurface
                font.pixelSize: 14
            }
        }

        Repeater {
            model: periods.rows

            SettingsRow {
                required property var modelData

                objectName: "exportPeriod" + modelData.title.replace(/ /g, "")
                icon: "date_range"
                title: modelData.title
                subtitle: modelData.subtitle
                enabled: !runner.busy
                opacity: enabled ? 1 : 0.5
                onClicked: runner.run(root.format, modelData.selection)
                Layout.fillWidth: true
                Layout.leftMargin: 12
                Layout.rightMargin: 12
            }
        }
    }
}
