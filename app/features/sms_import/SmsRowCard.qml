// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kovani

// One message under review: the amount, where it came from, the merchant, category, date and
// wallet it will be recorded with, hints about duplicates and refunds, and its type.
Rectangle {
    id: root

    required property int index
    required property bool selected
    required property bool willBeAdded
    required property string amountText
    required property string accountText
    required property int typeValue
    required property string merchant
    required property string merchantLabel
    required property string merchantStatus
    required property bool merchantMissing
    required property string categoryId
    required property string categoryLabel
    required property string categoryIcon
    required property string categoryColor
    required property string categoryStatus
    required property bool categoryMissing
    required property bool fromHistory
    required property string dateText
    required property string dateStatus
    required property bool datePicked
    required property bool dateMissing
    required property string walletStatus
    required property string walletLabel
    required property var walletChoices
    required property bool supported
    required property string unsupportedText
    required property string duplicateHint
    required property string refundHint

    // The sheet's SmsImportSheetModel, which takes the row's changes.
    property var sheet

    signal categoryRequested(int row, string categoryId)
    signal dateRequested(int row)

    objectName: "smsRow" + index
    implicitHeight: content.implicitHeight + 36
    radius: 18
    color: selected ? Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, Theme.dark ? 0.10 : 0.04)
                    : Theme.surface
    border.width: selected ? 1.5 : 1
    border.color: selected ? Theme.primary : Theme.border

    TickBox {
        objectName: "rowTick"
        checked: root.selected
        x: 18
        y: 20
        Accessible.name: "Add " + root.amountText
        onToggled: root.sheet.setSelected(root.index, checked)
    }

    ColumnLayout {
        id: content

        x: 62
        y: 18
        width: root.width - x - 20
        spacing: 16
        opacity: root.selected ? 1 : 0.6

        RowLayout {
            spacing: 12
            Layout.fillWidth: true
            Layout.minimumHeight: 32

            Text {
                text: root.amountText
                color: Theme.onSurface
                font.family: Theme.displayFont
                font.pixelSize: 22
                font.weight: Font.Bold
                font.letterSpacing: -0.3
                elide: Text.ElideRight
                Layout.fillWidth: true
            }

            StatusPill {
                large: true
                text: root.willBeAdded ? "Will be added" : "Skipped"
                icon: root.willBeAdded ? "check" : "remove"
                tone: root.willBeAdded ? Theme.income : Theme.onSurfaceVariant
            }
        }

        Text {
            visible: root.accountText !== ""
            text: root.accountText
            color: Theme.onSurfaceVariant
            font.family: Theme.bodyFont
            font.pixelSize: 13
            Layout.topMargin: -10
            Layout.fillWidth: true
        }

        RowMerchantField {
            row: root
            Layout.fillWidth: true
        }

        ColumnLayout {
            spacing: 8
            Layout.fillWidth: true

            FieldLabel {
                label: "Category"
                status: root.categoryStatus
                found: root.sheet.isFoundStatus(root.categoryStatus)
            }

            RowLayout {
                spacing: 12
                Layout.fillWidth: true

                ChoiceButton {
                    objectName: "categoryButton"
                    text: root.categoryMissing ? "Choose a category" : root.categoryLabel
                    iconName: root.categoryMissing ? "category" : root.categoryIcon
                    iconColor: root.categoryMissing ? Theme.warning : root.categoryColor
                    warn: root.categoryMissing
                    Layout.preferredWidth: 260
                    onClicked: root.categoryRequested(root.index, root.categoryId)
                }

                Row {
                    visible: root.fromHistory
                    spacing: 4
                    Layout.fillWidth: true

                    Icon {
                        name: "auto_awesome"
                        size: 16
                        color: Theme.primary
                        anchors.verticalCenter: parent.verticalCenter
                    }

                    Text {
                        text: "from your history"
                        color: Theme.primary
                        font.family: Theme.bodyFont
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }

                Item {
                    visible: !root.fromHistory
                    Layout.fillWidth: true
                }
            }
        }

        RowDateWallet {
            row: root
            Layout.fillWidth: true
        }

        RowHint {
            visible: root.duplicateHint !== ""
            text: root.duplicateHint
            icon: "content_copy"
            tone: Theme.warning
            Layout.fillWidth: true
        }

        RowHint {
            visible: root.refundHint !== ""
            text: root.refundHint
            icon: "undo"
            tone: Theme.primary
            Layout.fillWidth: true
        }

        TypeSegments {
            options: [
                { label: "Expense", type: 0 },
                { label: "Income", type: 1 },
                { label: "Refund", type: 2 }
            ]
            current: root.typeValue
            implicitHeight: 40
            Layout.fillWidth: true
            onPicked: type => root.sheet.setType(root.index, type)
        }
    }
}
