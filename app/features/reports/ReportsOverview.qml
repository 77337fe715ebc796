// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// The Overview section: the period's four headline figures, then its spending totals beside
// the spending calendar.
ColumnLayout {
    id: root

    required property ReportsPageModel page

    spacing: 16

    GridLayout {
        objectName: "reportsTiles"
        columns: root.width >= 760 ? 4 : 2
        rowSpacing: 12
        columnSpacing: 12
        Layout.fillWidth: true

        Repeater {
            model: root.page.tiles

            StatTile {
                required property var modelData

                label: modelData.title
                icon: modelData.icon
                amountMinor: modelData.amountMinor
                showSign: modelData.showSign
                currency: root.page.currency
                caption: modelData.caption
                tone: modelData.tone === "income" ? Theme.income : modelData.tone === "invested" ? "#059669" : Theme.expense
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.fillHeight: true
            }
        }
    }

    Text {
        objectName: "reportsExcluded"
        visible: root.page.excludedNote !== ""
        text: root.page.excludedNote
        color: Theme.warning
        font.family: Theme.bodyFont
        font.pixelSize: 12
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }

    ReportPair {
        firstTitle: "Spending totals"
        secondTitle: "Spending calendar"
        Layout.fillWidth: true
        first: [
            TotalsBreakdownCard {
                objectName: "totalsCard"
                period: root.page.period
                Layout.fillWidth: true
            }
        ]
        second: [
            SpendingCalendarCard {
                objectName: "calendarCard"
                startDate: root.page.calendarDate
                Layout.fillWidth: true
            }
        ]
    }
}
