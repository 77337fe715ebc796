// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// How a CSV file is read: the column of each value, the date order and the decimal mark.
// Kovani proposes them from the header and the values; every change shows in the rows at once.
SurfaceCard {
    id: root

    required property StatementCsvMapping mapping

    padding: 16
    implicitHeight: column.implicitHeight + 2 * padding

    ColumnLayout {
        id: column

        width: parent.width
        spacing: 12

        Text {
            text: "Columns"
            color: Theme.onSurface
            font.family: Theme.bodyFont
            font.pixelSize: 15
            font.weight: Font.Bold
            Layout.fillWidth: true
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        Text {
            text: "Proposed from the file. Change any column and the rows below follow; the next file with the same header is read the same way."
            color: Theme.onSurfaceVariant
            font.family: Theme.bodyFont
            font.pixelSize: 13
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.topMargin: -6
        }

        GridLayout {
            columns: root.width >= 600 ? 4 : 2
            columnSpacing: 12
            rowSpacing: 8
            Layout.fillWidth: true

            Repeater {
                model: root.mapping.roles

                delegate: RowLayout {
                    id: entry

                    required property var modelData

                    spacing: 10
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.columnSpan: 2

                    Text {
                        text: entry.modelData.label
                        color: Theme.onSurfaceVariant
                        font.family: Theme.bodyFont
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                        elide: Text.ElideRight
                        Layout.preferredWidth: 84
                    }

                    ChoiceDropDown {
                        objectName: "csvColumn_" + entry.modelData.key
                        implicitHeight: 40
                        text: root.mapping.columnChoices[entry.modelData.choice] || ""
                        iconName: entry.modelData.choice > 0 ? "view_column" : ""
                        choices: root.mapping.columnChoices.map((label, i) => ({
                            value: String(i),
                            label: label,
                            icon: i > 0 ? "view_column" : "block",
                            selected: i === entry.modelData.choice
                        }))
                        Accessible.name: entry.modelData.label + " column: " + text
                        Layout.fillWidth: true
                        onChosen: value => root.mapping.setColumn(entry.modelData.key, parseInt(value))
                    }
                }
            }
        }

        Flow {
            spacing: 20
            Layout.fillWidth: true

            LabelledTick {
                objectName: "csvDayFirst"
                text: "Day before month (31.12.)"
                checked: root.mapping.dayFirst
                onPicked: value => root.mapping.dayFirst = value
            }

            LabelledTick {
                objectName: "csvDecimalComma"
                text: "Decimal comma (4,20)"
                checked: root.mapping.decimalComma
                onPicked: value => root.mapping.decimalComma = value
            }
        }

        Banner {
            visible: root.mapping.problem !== ""
            message: root.mapping.problem
            icon: "warning"
            tone: Theme.warning
            Layout.fillWidth: true
        }
    }
}
