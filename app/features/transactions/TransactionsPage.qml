// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kovani

// The active wallet's transactions by day, with search, type, period and category filters,
// and from 1000 px wide a panel that adds up what the list shows.
Item {
    id: root

    // When given, the page stands on its own with this title and a back button.
    property string title
    // A category to filter by when the page opens.
    property string initialCategoryId
    // The period when the page opens.
    property periodSelection initialPeriod: Periods.preset(Periods.AllTime)
    // Whether the page is on screen; a page kept alive out of sight keeps no list.
    property bool active: true
    readonly property alias model: txModel
    // Whether the page paints its own background; a section of the shell lets the window's
    // backdrop show through instead, as every other section does.
    property bool ownBackground: true

    signal openTransaction(string id)
    signal periodChipClicked

    readonly property bool wide: width >= 1000

    // Puts the keyboard in the search field, as the search shortcut does.
    function focusSearch() {
        list.positionViewAtBeginning()
        if (list.headerItem)
            list.headerItem.focusSearch()
    }

    Component.onCompleted: {
        if (initialCategoryId !== "")
            txModel.categoryIds = [initialCategoryId]
        txModel.period = initialPeriod
    }

    TransactionsModel {
        id: txModel

        active: root.active
    }

    DeleteTransactionDialog {
        id: confirmDelete

        onAccepted: txModel.deleteWithUndo(transactionId)
    }

    Rectangle {
        anchors.fill: parent
        visible: root.ownBackground
        color: Theme.background
    }

    PageHeader {
        id: titleBar

        visible: root.title !== ""
        title: root.title
        onBack: Nav.pop()
        height: visible ? implicitHeight : 0
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
    }

    RowLayout {
        anchors {
            left: parent.left
            right: parent.right
            top: titleBar.visible ? titleBar.bottom : parent.top
            bottom: parent.bottom
        }
        spacing: 0

        ListView {
            id: list

            objectName: "transactionsList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: txModel
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            header: TransactionsHeader {
                width: list.width
                model: txModel
                showHeading: root.title === ""
                onPeriodChipClicked: root.periodChipClicked()
            }

            footer: Item {
                width: list.width
                height: empty.visible ? empty.height + 96 : 96

                TransactionsEmptyState {
                    id: empty

                    visible: txModel.visibleCount === 0
                    model: txModel
                    width: parent.width
                }
            }

            // One delegate for the three kinds of row. The row components live inside it so
            // that they see the row's model data.
            delegate: Loader {
                sourceComponent: model.kind === TransactionsModel.DayHeader ? headerRow
                               : model.kind === TransactionsModel.DayTotal ? totalRow : transactionRow

                Component {
                    id: headerRow

                    DayHeaderRow {
                        width: list.width
                        label: model.dayLabel
                    }
                }

                Component {
                    id: transactionRow

                    TransactionRow {
                        // The swipe moves the whole row, so it is inset here rather than drawn inset.
                        x: 24
                        width: list.width - 48
                        transactionId: model.transactionId
                        merchant: model.merchant
                        detail: model.detail
                        amount: model.amount
                        amountTone: model.amountTone
                        categoryIcon: model.categoryIcon
                        categoryColor: model.categoryColor
                        hasReceipt: model.hasReceipt
                        lastInDay: model.lastInDay
                        onOpened: root.openTransaction(transactionId)
                        onDeleteAsked: confirmDelete.ask(transactionId, txModel.deletePrompt(transactionId), this)
                    }
                }

                Component {
                    id: totalRow

                    DayTotalRow {
                        width: list.width
                        detail: model.totalDetail
                        amount: model.totalAmount
                        tone: model.totalTone
                    }
                }
            }
        }

        SummaryPanel {
            visible: root.wide
            model: txModel
            Layout.preferredWidth: root.width >= 1500 ? 420 : 340
            Layout.fillHeight: true
        }
    }
}
