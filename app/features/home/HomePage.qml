// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kovani

// The dashboard: a greeting and the period, then how the period went, card by card, in one
// column, or in two (11 : 10) from 820 px once the wallet has transactions. The host hands in
// what belongs to other screens (quick actions, the goals card, a transaction row) and answers
// the ways out.
Item {
    id: root

    readonly property alias model: home
    readonly property bool wide: home.wideLayout(width, !home.empty)
    // Made by the host: the four add buttons, the savings goals card, and a recent transaction
    // row (see RecentActivityCard.rowDelegate).
    property Component quickActions
    property Component goalsCard
    property Component recentRow

    signal addExpense
    signal importMessage
    signal showActivity
    signal showBudgets
    signal openReports(var request)
    signal openTransaction(string id)
    signal openSubscriptions
    signal openInvestments

    function reportsOn(period) {
        root.openReports(ReportsSections.make(period, ReportsSections.Overview))
    }

    objectName: "homePage"

    HomeModel {
        id: home

        onPeriodChanged: heroAppear.replay()
    }

    GlanceSettingsSheet {
        id: tileSheet

        objectName: "glanceSettingsSheet"
        model: home
    }

    Flickable {
        id: scroller

        objectName: "homeScroller"
        anchors.fill: parent
        contentHeight: content.height + 40
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        FollowFocus {
            flickable: scroller
        }

        Column {
            id: content

            x: 24
            y: 8
            width: scroller.width - 48
            spacing: 16

            Appear {
                width: parent.width

                ColumnLayout {
                    width: parent.width
                    spacing: 2

                    Text {
                        objectName: "homeGreeting"
                        text: home.greeting.text || ""
                        color: Theme.onSurface
                        font.family: Theme.displayFont
                        font.pixelSize: 28
                        font.weight: Font.Bold
                        font.letterSpacing: -0.6
                        elide: Text.ElideRight
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                        Layout.fillWidth: true
                    }

                    Text {
                        objectName: "homeWalletLine"
                        visible: text !== ""
                        text: home.greeting.walletLine || ""
                        color: Theme.onSurfaceVariant
                        font.family: Theme.bodyFont
                        font.pixelSize: 14
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                    }
                }
            }

            Appear {
                delay: 40
                width: Math.min(parent.width, 420)

                PeriodSelector {
                    objectName: "homePeriod"
                    width: parent.width
                    selection: home.period
                    onChosen: selection => home.period = selection
                }
            }

            Appear {
                visible: home.empty
                delay: 80
                width: parent.width

                HomeEmptyState {
                    width: parent.width
                    onAddExpense: root.addExpense()
                    onImportMessage: root.importMessage()
                }
            }

            // The cards: one column, or the two columns side by side.
            Row {
                objectName: "homeColumns"
                visible: !home.empty
                width: parent.width
                spacing: 16

                Column {
                    id: leftColumn

                    objectName: "homeLeftColumn"
                    width: root.wide ? (parent.width - parent.spacing) * 11 / 21 : parent.width
                    spacing: 16
                }

                Column {
                    id: rightColumn

                    objectName: "homeRightColumn"
                    visible: root.wide
                    width: root.wide ? (parent.width - parent.spacing) * 10 / 21 : 0
                    spacing: 16
                }
            }
        }
    }

    // Every card once, in the narrow order; arrange() puts each in its column.
    readonly property list<Item> cards: [
        Appear {
            id: heroAppear

            property string column: "left"
            width: parent ? parent.width : 0

            HeroCard {
                width: parent.width
                hero: home.hero
            }
        },
        Appear {
            property string column: "left"
            width: parent ? parent.width : 0

            Loader {
                width: parent.width
                sourceComponent: root.quickActions
            }
        },
        Appear {
            property string column: "left"
            width: parent ? parent.width : 0

            GlanceStrip {
                width: parent.width
                model: home
                wide: root.wide
                onReports: root.reportsOn(home.period)
                onSettings: tileSheet.open()
                onTileClicked: tile => root.reportsOn(home.tilePeriod(tile))
            }
        },
        Appear {
            property string column: "left"
            visible: home.insights.length > 0
            width: parent ? parent.width : 0

            InsightsCard {
                width: parent.width
                insights: home.insights
            }
        },
        Appear {
            property string column: "left"
            width: parent ? parent.width : 0

            SafeToSpendCard {
                width: parent.width
                safe: home.safeToSpend
                onShowBudgets: root.showBudgets()
            }
        },
        Appear {
            property string column: "right"
            width: parent ? parent.width : 0

            ColumnLayout {
                width: parent.width
                spacing: 10

                SectionHeader {
                    title: "Where it went"
                    Layout.fillWidth: true
                }

                SurfaceCard {
                    objectName: "whereEmpty"
                    visible: home.hero.spendingEmpty === true
                    padding: 20
                    implicitHeight: noSpending.implicitHeight + 2 * padding
                    Layout.fillWidth: true

                    Text {
                        id: noSpending

                        width: parent.width
                        text: "No spending in this period yet."
                        color: Theme.onSurfaceVariant
                        font.family: Theme.bodyFont
                        font.pixelSize: 14
                        wrapMode: Text.Wrap
                    }
                }

                SpendingExplorer {
                    objectName: "homeExplorer"
                    visible: home.hero.spendingEmpty === false
                    period: home.period
                    Layout.fillWidth: true
                }
            }
        },
        Appear {
            property string column: "right"
            width: parent ? parent.width : 0

            TrendCard {
                width: parent.width
                trend: home.trend
            }
        },
        Appear {
            property string column: "right"
            visible: home.budgets.length > 0
            width: parent ? parent.width : 0

            BudgetsThisMonthCard {
                width: parent.width
                budgets: home.budgets
                onShowBudgets: root.showBudgets()
            }
        },
        Appear {
            property string column: "right"
            width: parent ? parent.width : 0

            Loader {
                width: parent.width
                sourceComponent: root.goalsCard
            }
        },
        Appear {
            property string column: "right"
            visible: home.investments.bars !== undefined
            width: parent ? parent.width : 0

            InvestmentsSnapshotCard {
                width: parent.width
                investments: home.investments
                onOpened: root.openInvestments()
            }
        },
        Appear {
            property string column: "right"
            visible: home.subscriptions.rows !== undefined
            width: parent ? parent.width : 0

            SubscriptionsCard {
                width: parent.width
                subscriptions: home.subscriptions
                onOpened: root.openSubscriptions()
            }
        },
        Appear {
            property string column: "left"
            width: parent ? parent.width : 0

            RecentActivityCard {
                width: parent.width
                rows: home.recent
                rowDelegate: root.recentRow
                onSeeAll: root.showActivity()
                onOpenTransaction: id => root.openTransaction(id)
            }
        }
    ]

    // Puts the cards in their columns in order (a column lists its children in the order they
    // arrived), with the entrances staggered from the top.
    function arrange(entering) {
        const list = []
        for (let i = 0; i < cards.length; ++i)
            list.push(cards[i])
        for (const card of list)
            card.parent = null
        let left = 0
        let right = 0
        for (const card of list) {
            const inRight = root.wide && card.column === "right"
            card.parent = inRight ? rightColumn : leftColumn
            card.delay = 80 + 50 * (inRight ? right++ : left++)
            if (entering)
                card.replay()
        }
    }

    onWideChanged: arrange(false)
    Component.onCompleted: arrange(true)
}
