// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// The money the active wallet set aside: what it is and how to record it, the four figures,
// what is still invested, each month's amount, where it goes and the latest moves. A column
// that any screen can place; it asks its host to record, open a move or list them all.
ColumnLayout {
    id: root

    readonly property alias model: investments
    readonly property color green: "#059669"
    // Below this width the four figures sit two by two.
    readonly property bool narrow: width < 640

    signal recordInvestment
    signal openTransaction(string id)
    signal seeAll

    objectName: "investmentsOverview"
    spacing: 14

    InvestmentsModel {
        id: investments
    }

    InvestmentsExplainer {
        visible: investments.empty
        green: root.green
        Layout.fillWidth: true
        onRecord: root.recordInvestment()
    }

    SurfaceCard {
        objectName: "noInvestments"
        visible: investments.empty
        padding: 20
        Layout.fillWidth: true
        Layout.preferredHeight: noneText.implicitHeight + 2 * padding

        Text {
            id: noneText

            width: parent.width
            text: "No investments recorded yet in this wallet."
            wrapMode: Text.WordWrap
            color: Theme.onSurfaceVariant
            font.family: Theme.bodyFont
            font.pixelSize: 14
        }
    }

    GridLayout {
        objectName: "investmentTiles"
        visible: !investments.empty
        columns: root.narrow ? 2 : 4
        rowSpacing: 12
        columnSpacing: 12
        Layout.fillWidth: true

        StatTile {
            label: "This month"
            icon: "calendar_month"
            tone: root.green
            amountMinor: investments.thisMonth
            currency: investments.currency
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.fillHeight: true
        }

        StatTile {
            label: "This year"
            icon: "date_range"
            tone: root.green
            amountMinor: investments.thisYear
            currency: investments.currency
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.fillHeight: true
        }

        StatTile {
            label: "Total put in"
            icon: "savings"
            tone: root.green
            amountMinor: investments.netInvested
            currency: investments.currency
            caption: investments.totalCaption
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.fillHeight: true
        }

        StatTile {
            objectName: "monthlyAverageTile"
            label: "Monthly average"
            icon: "trending_up"
            tone: root.green
            amountMinor: investments.monthlyAverage
            currency: investments.currency
            caption: "Last 12 months"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.fillHeight: true
        }
    }

    SurfaceCard {
        objectName: "stillInvested"
        visible: !investments.empty && investments.anyWithdrawn
        padding: 18
        Layout.fillWidth: true
        Layout.preferredHeight: stillRow.implicitHeight + 2 * padding

        RowLayout {
            id: stillRow

            width: parent.width
            spacing: 12

            Text {
                text: "Still invested (put in − taken out)"
                color: Theme.onSurfaceVariant
                font.family: Theme.bodyFont
                font.pixelSize: 14
                font.weight: Font.DemiBold
                wrapMode: Text.WordWrap
                Layout.fillWidth: true
            }

            Text {
                text: investments.stillInvestedText
                color: root.green
                font.family: Theme.bodyFont
                font.pixelSize: 18
                font.weight: Font.Bold
            }
        }
    }

    InvestedMonthsCard {
        visible: !investments.empty
        model: investments
        green: root.green
        Layout.fillWidth: true
    }

    InvestmentPlaces {
        visible: !investments.empty && investments.places.length > 0
        places: investments.places
        green: root.green
        Layout.fillWidth: true
    }

    SectionHeader {
        visible: !investments.empty && investments.recent.length > 0
        title: "Recent"
        Layout.fillWidth: true
        Layout.topMargin: 6

        TextButton {
            objectName: "seeAllInvestments"
            text: "See all"
            onClicked: root.seeAll()
        }
    }

    SurfaceCard {
        objectName: "recentMoves"
        visible: !investments.empty && investments.recent.length > 0
        padding: 6
        Layout.fillWidth: true
        Layout.preferredHeight: recentColumn.implicitHeight + 2 * padding

        Column {
            id: recentColumn

            width: parent.width

            Repeater {
                model: investments.recent

                RecentMoveRow {
                    required property int index
                    required property var modelData

                    width: recentColumn.width
                    firstRow: index === 0
                    move: modelData
                    onClicked: root.openTransaction(modelData.id)
                }
            }
        }
    }

    InvestmentsExplainer {
        visible: !investments.empty
        green: root.green
        Layout.fillWidth: true
        Layout.topMargin: 6
        onRecord: root.recordInvestment()
    }
}
