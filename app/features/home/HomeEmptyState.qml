// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// Home before the first transaction: what fills in, and the two ways to start.
FadeSlideIn {
    id: root

    signal addExpense
    signal importMessage

    objectName: "homeEmptyState"
    implicitHeight: card.implicitHeight

    SurfaceCard {
        id: card

        width: parent.width
        padding: 32
        implicitHeight: body.implicitHeight + 2 * padding

        ColumnLayout {
            id: body

            width: parent.width
            spacing: 14

            ToneCircle {
                icon: "insights"
                tone: Theme.primary
                size: 56
                Layout.alignment: Qt.AlignHCenter
            }

            Text {
                text: "Start with your first transaction"
                color: Theme.onSurface
                font.family: Theme.displayFont
                font.pixelSize: 20
                font.weight: Font.Bold
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }

            Text {
                text: "Add an expense or income, or read it from a bank message. Your dashboard, budgets and reports fill in as you go."
                color: Theme.onSurfaceVariant
                font.family: Theme.bodyFont
                font.pixelSize: 14
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                lineHeight: 1.3
                Layout.fillWidth: true
                Layout.maximumWidth: 460
                Layout.alignment: Qt.AlignHCenter
            }

            Row {
                spacing: 10
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 6

                FilledButton {
                    objectName: "emptyAddExpense"
                    text: "Add expense"
                    iconName: "add"
                    onClicked: root.addExpense()
                }

                OutlinedButton {
                    objectName: "emptyAddMessage"
                    text: "Add from a bank message"
                    iconName: "sms"
                    onClicked: root.importMessage()
                }
            }
        }
    }
}
