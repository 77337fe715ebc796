// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// One transaction of the statement under review: its tick, merchant, date and type, the
// category it will get, where it stands (new, already added, repeated in the file, unreadable
// and why) and its amount. Below 620 px the values wrap onto a second line.
Item {
    id: root

    required property int index
    required property bool selected
    required property bool selectable
    required property string dateText
    required property string merchant
    required property string note
    required property string amountText
    required property bool income
    required property string typeText
    required property string categoryId
    required property string categoryLabel
    required property string categoryIcon
    required property string categoryColor
    required property bool fromHistory
    required property string status
    required property string statusText
    required property string reason

    required property StatementImportSheetModel sheetModel

    signal categoryRequested(int row, string categoryId)

    readonly property bool compact: width < 620
    readonly property color statusTone: status === "new" ? Theme.income
                                      : status === "unreadable" ? Theme.expense
                                      : status === "duplicate" ? Theme.warning : Theme.onSurfaceVariant

    objectName: "statementRow" + index
    implicitHeight: card.implicitHeight + 8

    Rectangle {
        id: card

        width: parent.width
        implicitHeight: content.implicitHeight + 24
        radius: 16
        color: root.selected ? Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, Theme.dark ? 0.10 : 0.04)
                             : Theme.surface
        border.width: root.selected ? 1.5 : 1
        border.color: root.selected ? Theme.primary : Theme.border

        TickBox {
            id: tick

            objectName: "rowTick"
            visible: root.selectable
            checked: root.selected
            x: 14
            y: 16
            Accessible.name: "Add " + root.merchant + " " + root.amountText
            onToggled: {
                root.sheetModel.setSelected(root.index, checked)
                checked = Qt.binding(() => root.selected)
            }
        }

        Icon {
            visible: !root.selectable
            name: "block"
            size: 22
            color: Theme.onSurfaceVariant
            x: 17
            y: 19
        }

        GridLayout {
            id: content

            x: 56
            y: 12
            width: card.width - x - 16
            columns: root.compact ? 2 : 4
            columnSpacing: 12
            rowSpacing: 6
            opacity: root.selected ? 1 : 0.72

            ColumnLayout {
                spacing: 2
                Layout.row: 0
                Layout.column: 0
                Layout.fillWidth: true
                Layout.minimumWidth: 120

                Text {
                    text: root.merchant
                    color: Theme.onSurface
                    font.family: Theme.bodyFont
                    font.pixelSize: 15
                    font.weight: Font.Bold
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }

                Text {
                    text: [root.dateText, root.typeText].concat(root.note !== "" ? [root.note] : []).join(" \u00B7 ")
                    color: Theme.onSurfaceVariant
                    font.family: Theme.bodyFont
                    font.pixelSize: 13
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
            }

            ChoiceButton {
                objectName: "categoryButton"
                enabled: root.selectable
                implicitHeight: 38
                text: root.categoryLabel
                iconName: root.categoryIcon
                iconColor: root.categoryColor
                Accessible.name: "Category: " + text
                Layout.row: root.compact ? 1 : 0
                Layout.column: root.compact ? 0 : 1
                Layout.preferredWidth: root.compact ? 190 : 176
                onClicked: root.categoryRequested(root.index, root.categoryId)
            }

            StatusPill {
                text: root.statusText
                icon: root.status === "new" ? "check_circle" : root.status === "unreadable" ? "error" : "content_copy"
                tone: root.statusTone
                Layout.row: root.compact ? 1 : 0
                Layout.column: root.compact ? 1 : 2
                Layout.preferredWidth: root.compact ? implicitWidth : 112
                Layout.alignment: root.compact ? Qt.AlignRight | Qt.AlignVCenter : Qt.AlignCenter
            }

            Text {
                text: root.amountText
                color: root.income ? Theme.income : Theme.onSurface
                font.family: Theme.displayFont
                font.pixelSize: 16
                font.weight: Font.Bold
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideLeft
                Layout.row: 0
                Layout.column: root.compact ? 1 : 3
                Layout.preferredWidth: 120
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: 1
            }

            RowLayout {
                visible: root.reason !== ""
                spacing: 6
                Layout.row: 2
                Layout.column: 0
                Layout.columnSpan: root.compact ? 2 : 4
                Layout.fillWidth: true

                Icon {
                    name: root.status === "unreadable" ? "error_outline" : "info"
                    size: 16
                    color: root.statusTone
                    Layout.alignment: Qt.AlignTop
                }

                Text {
                    text: root.reason
                    color: root.status === "unreadable" ? Theme.expense : Theme.onSurfaceVariant
                    font.family: Theme.bodyFont
                    font.pixelSize: 13
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }
            }
        }
    }
}
