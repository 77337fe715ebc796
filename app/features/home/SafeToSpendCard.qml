// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// What can be spent today and each day to the month's end without passing the limit, with
// heads-ups for category budgets; an invitation to set a budget when there is nothing to go on.
Item {
    id: root

    // HomeModel.safeToSpend; empty when there is nothing to work from.
    property var safe: ({})
    readonly property bool known: safe.perDay !== undefined

    signal showBudgets

    objectName: "safeToSpendCard"
    implicitHeight: known ? card.implicitHeight : invite.implicitHeight

    SurfaceCard {
        id: invite

        objectName: "safeToSpendInvite"
        visible: !root.known
        width: parent.width
        tappable: true
        padding: 18
        implicitHeight: inviteRow.implicitHeight + 2 * padding
        Accessible.name: "See what you can spend each day"
        onClicked: root.showBudgets()

        RowLayout {
            id: inviteRow

            width: parent.width
            spacing: 14

            ToneCircle {
                icon: "speed"
                tone: Theme.primary
                size: 40
            }

            ColumnLayout {
                spacing: 2
                Layout.fillWidth: true

                Text {
                    text: "See what you can spend each day"
                    color: Theme.onSurface
                    font.family: Theme.bodyFont
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }

                Text {
                    text: "Set a monthly budget and Kovani works out a daily amount."
                    color: Theme.onSurfaceVariant
                    font.family: Theme.bodyFont
                    font.pixelSize: 13
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }
            }

            Icon {
                name: "chevron_right"
                color: Theme.onSurfaceVariant
            }
        }
    }

    SurfaceCard {
        id: card

        visible: root.known
        width: parent.width
        padding: 18
        implicitHeight: body.implicitHeight + 2 * padding

        ColumnLayout {
            id: body

            width: parent.width
            spacing: 8

            // The pill is anchored rather than laid out: its width follows its text a frame late.
            Item {
                implicitHeight: Math.max(title.implicitHeight, pill.implicitHeight)
                Layout.fillWidth: true

                RowLayout {
                    id: title

                    spacing: 8
                    anchors { left: parent.left; right: pill.left; rightMargin: 8; verticalCenter: parent.verticalCenter }

                    Icon {
                        name: "speed"
                        size: 22
                        color: Theme.primary
                    }

                    Text {
                        text: "Safe to spend today"
                        color: Theme.onSurface
                        font.family: Theme.bodyFont
                        font.pixelSize: 16
                        font.weight: Font.Bold
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                    }
                }

                StatusPill {
                    id: pill

                    objectName: "safeStatus"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    text: root.safe.statusText || ""
                    icon: root.safe.status === "income" ? "check_circle" : (root.safe.status === "warning" ? "error" : "block")
                    tone: root.known ? Theme[root.safe.status] : Theme.income
                }
            }

            AnimatedMoney {
                objectName: "safePerDay"
                amountMinor: root.safe.perDay || 0
                currency: root.safe.currency || "INR"
                font.family: Theme.displayFont
                font.pixelSize: 32
                font.weight: Font.Bold
                font.letterSpacing: -0.6
                Layout.fillWidth: true
            }

            Text {
                text: root.safe.note || ""
                color: Theme.onSurfaceVariant
                font.family: Theme.bodyFont
                font.pixelSize: 13
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }

            BudgetBar {
                fraction: root.safe.fraction || 0
                Layout.fillWidth: true
                Layout.topMargin: 4
            }

            RowLayout {
                spacing: 8
                Layout.fillWidth: true

                Text {
                    text: root.safe.leftText || ""
                    color: Theme.onSurfaceVariant
                    font.family: Theme.bodyFont
                    font.pixelSize: 13
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }

                Text {
                    objectName: "safeToday"
                    text: root.safe.todayText || ""
                    color: root.safe.todayWarning ? Theme.warning : Theme.onSurfaceVariant
                    font.family: Theme.bodyFont
                    font.pixelSize: 13
                    font.weight: Font.Bold
                }
            }

            Text {
                text: root.safe.basisText || ""
                color: Theme.onSurfaceVariant
                font.family: Theme.bodyFont
                font.pixelSize: 12
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }

            Divider {
                visible: (root.safe.headsUps || []).length > 0
                Layout.fillWidth: true
                Layout.topMargin: 4
                Layout.bottomMargin: 4
            }

            Repeater {
                model: root.safe.headsUps || []

                RowLayout {
                    required property var modelData

                    spacing: 8
                    Layout.fillWidth: true

                    Icon {
                        name: "trending_up"
                        size: 18
                        color: modelData.over ? Theme.expense : Theme.warning
                        Layout.alignment: Qt.AlignTop
                    }

                    Text {
                        text: modelData.text
                        color: Theme.onSurface
                        font.family: Theme.bodyFont
                        font.pixelSize: 13
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                    }
                }
            }
        }
    }
}
