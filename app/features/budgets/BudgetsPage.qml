// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kovani

// One month of budgets: the month navigator, the total budget, what the budgeted categories
// spent when there is no total, and a card per spending category in one to three columns.
// Every card opens the budget dialog for its key. The shown month stays while the page lives.
Item {
    id: root

    readonly property alias model: month
    readonly property alias dialog: dialog
    readonly property alias columns: grid.columns
    // What the section places at the right of the heading, and below the cards.
    property alias headerActions: actionsSlot.data
    default property alias extras: extrasSlot.data

    function openBudget(key) {
        dialog.openFor(key, month.month)
    }

    BudgetsMonthModel {
        id: month
    }

    Flickable {
        id: scroller

        anchors.fill: parent
        contentHeight: content.height + 40
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        FollowFocus {
            flickable: scroller
        }

        ColumnLayout {
            id: content

            x: 24
            y: 8
            width: scroller.width - 48
            spacing: 14

            RowLayout {
                spacing: 6
                Layout.fillWidth: true

                Text {
                    text: "Budgets"
                    color: Theme.onSurface
                    font.family: Theme.displayFont
                    font.pixelSize: 28
                    font.weight: Font.Bold
                    font.letterSpacing: -0.6
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }

                HelpIconButton {
                    topic: HelpTopic.Budgets
                    Layout.alignment: Qt.AlignVCenter
                }

                Item {
                    Layout.fillWidth: true
                }

                RowLayout {
                    id: actionsSlot

                    spacing: 8
                }
            }

            Text {
                text: "Set a total, a limit per category, or both · for every month or just one"
                color: Theme.onSurfaceVariant
                font.family: Theme.bodyFont
                font.pixelSize: 14
                wrapMode: Text.Wrap
                Layout.fillWidth: true
                Layout.topMargin: -8
            }

            MonthNavigator {
                model: month
                Layout.fillWidth: true
            }

            TotalBudgetCard {
                objectName: "totalBudgetCard"
                model: month
                Layout.fillWidth: true
                onClicked: root.openBudget("total")
            }

            BudgetedSoFarCard {
                objectName: "budgetedSoFarCard"
                visible: month.showSoFar
                model: month
                Layout.fillWidth: true
            }

            GridLayout {
                id: grid

                objectName: "budgetGrid"
                columns: month.columnsFor(content.width)
                columnSpacing: 10
                rowSpacing: 10
                Layout.fillWidth: true

                // By count, so that the cards stay (and do not fade in again) as figures change.
                Repeater {
                    model: month.cards.length

                    CategoryBudgetCard {
                        required property int index
                        readonly property var modelData: month.cards[index]

                        card: modelData
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.preferredWidth: (content.width - (grid.columns - 1) * grid.columnSpacing) / grid.columns
                        onClicked: root.openBudget(modelData.categoryId)
                    }
                }
            }

            ColumnLayout {
                id: extrasSlot

                visible: children.length > 0
                spacing: 14
                Layout.fillWidth: true
                Layout.topMargin: 10
            }
        }
    }

    BudgetDialog {
        id: dialog

        objectName: "budgetDialog"
    }
}
