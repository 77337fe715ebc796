// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// The file under review: its name, its kind and what was found in it, with a way to another.
SurfaceCard {
    id: root

    required property StatementImportSheetModel sheetModel

    signal chooseFile

    visible: sheetModel.loaded
    padding: 14
    // From what the card holds, never from its own width, so that the heading's layout settles.
    implicitWidth: row.implicitWidth + 2 * padding
    implicitHeight: row.implicitHeight + 2 * padding

    RowLayout {
        id: row

        width: parent.width
        spacing: 12

        ToneCircle {
            icon: "description"
            tone: Theme.primary
            size: 40
        }

        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true

            Text {
                text: root.sheetModel.fileName
                color: Theme.onSurface
                font.family: Theme.bodyFont
                font.pixelSize: 15
                font.weight: Font.Bold
                elide: Text.ElideMiddle
                Layout.fillWidth: true
            }

            Text {
                text: root.sheetModel.formatText + " \u00B7 " + root.sheetModel.summaryText
                color: Theme.onSurfaceVariant
                font.family: Theme.bodyFont
                font.pixelSize: 13
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }

        TextButton {
            text: "Another file"
            iconName: "folder_open"
            onClicked: root.chooseFile()
        }
    }
}
