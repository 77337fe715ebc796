// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kovani

// Beside a wide list: what the list adds up to, scrolling on its own.
Flickable {
    id: root

    required property TransactionsModel model
    readonly property var summary: model.summary

    objectName: "summaryPanel"
    clip: true
    contentHeight: column.implicitHeight + 48
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    ColumnLayout {
        id: column

        x: 0
        y: 24
        width: root.width - 24
        spacing: 12

        SummaryHeading {
            text: "Shown here"
        }

        Text {
            text: root.model.filterDescription
            color: Theme.onSurfaceVariant
            font.family: Theme.bodyFont
            font.pixelSize: 13
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
            Layout.topMargin: -6
        }

        Text {
            visible: root.summary.empty
            text: "Nothing to add up."
            color: Theme.onSurfaceVariant
            font.family: Theme.bodyFont
            font.pixelSize: 14
            Layout.topMargin: 8
        }

        GridLayout {
            visible: !root.summary.empty
            columns: 2
            rowSpacing: 10
            columnSpacing: 10
            Layout.fillWidth: true
            Layout.topMargin: 4

            Repeater {
                model: root.summary.tiles

                SummaryTile {
                    required property var modelData

                    label: modelData.label
                    amount: modelData.amount
                    icon: modelData.icon
                    tone: modelData.tone.startsWith("#") ? modelData.tone : Theme[modelData.tone]
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                }
            }
        }

        Text {
            visible: !root.summary.empty
            text: root.summary.countLine ?? ""
            color: Theme.onSurfaceVariant
            font.family: Theme.bodyFont
            font.pixelSize: 13
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
        }

        SummaryHeading {
            visible: (root.summary.categories ?? []).length > 0
            text: "Where it went"
            Layout.topMargin: 12
        }

        Repeater {
            model: root.summary.categories

            CategorySpendRow {
                required property var modelData

                label: modelData.label
                icon: modelData.icon
                tint: modelData.color
                amount: modelData.amount
                share: modelData.share
                Layout.fillWidth: true
            }
        }

        Text {
            visible: (root.summary.moreCategories ?? "") !== ""
            text: root.summary.moreCategories ?? ""
            color: Theme.onSurfaceVariant
            font.family: Theme.bodyFont
            font.pixelSize: 13
        }

        SummaryHeading {
            visible: (root.summary.biggestExpense ?? "") !== ""
            text: "Biggest expense"
            Layout.topMargin: 12
        }

        Text {
            visible: (root.summary.biggestExpense ?? "") !== ""
            text: root.summary.biggestExpense ?? ""
            color: Theme.onSurface
            font.family: Theme.bodyFont
            font.pixelSize: 14
            font.weight: Font.DemiBold
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
        }
    }
}
