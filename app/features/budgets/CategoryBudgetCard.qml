// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// One spending category in the shown month: its limit if it has one, what it spent, and how
// far along it is. Fades in once; a change of month keeps the card.
SurfaceCard {
    id: root

    required property var card

    objectName: "budgetCard_" + card.categoryId
    tappable: true
    padding: 16
    implicitHeight: column.implicitHeight + 2 * padding
    Accessible.name: card.name + " budget"

    FadeSlideIn {
        width: parent.width
        height: column.implicitHeight

        ColumnLayout {
            id: column

            width: parent.width
            spacing: 10

            RowLayout {
                spacing: 10
                Layout.fillWidth: true

                ToneCircle {
                    icon: root.card.icon
                    tone: root.card.color
                    size: 34
                }

                Text {
                    text: root.card.name
                    color: Theme.onSurface
                    font.family: Theme.bodyFont
                    font.pixelSize: 15
                    font.weight: Font.Bold
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }

                MonthOnlyTag {
                    visible: root.card.monthOnly
                }

                BudgetStatusLabel {
                    objectName: "status_" + root.card.categoryId
                    text: root.card.status
                    tone: root.card.tone
                }
            }

            BudgetBar {
                visible: root.card.hasLimit
                fraction: root.card.fraction
                Layout.fillWidth: true
            }

            Text {
                text: root.card.line
                color: Theme.onSurfaceVariant
                font.family: Theme.bodyFont
                font.pixelSize: 13
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }
    }
}
