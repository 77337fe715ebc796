// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kovani

// Everything above the day cards: the heading, the search field, the type segments, the
// period and category chips and, while filtered, the totals line.
Item {
    id: root

    required property TransactionsModel model
    property bool showHeading: true

    signal periodChipClicked

    implicitHeight: column.implicitHeight + 24 + 8

    ColumnLayout {
        id: column

        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24; bottomMargin: 0 }
        spacing: 14

        Text {
            visible: root.showHeading
            text: "Transactions"
            color: Theme.onSurface
            font.family: Theme.displayFont
            font.pixelSize: 28
            font.weight: Font.Bold
        }

        SearchField {
            model: root.model
            Layout.fillWidth: true
        }

        TypeSegments {
            current: root.model.type
            onPicked: type => root.model.type = type
            Layout.fillWidth: true
        }

        Flow {
            spacing: 10
            Layout.fillWidth: true

            FilterChip {
                objectName: "periodChip"
                iconName: "calendar_month"
                label: root.model.period.title
                selected: !root.model.period.allTime
                onClicked: root.periodChipClicked()
                onCleared: root.model.resetPeriod()
            }

            FilterChip {
                id: categoryChip

                objectName: "categoryChip"
                iconName: root.model.categoryChipIcon
                iconColor: root.model.categoryChipColor !== "" ? root.model.categoryChipColor : ""
                label: root.model.categoryChipLabel
                selected: root.model.categoryIds.length > 0
                dropDown: true
                onClicked: categoryMenu.opened ? categoryMenu.close() : categoryMenu.open()
                onCleared: root.model.clearCategories()

                CategoryMenu {
                    id: categoryMenu

                    model: root.model
                    y: categoryChip.height + 6
                }
            }
        }

        // Always takes its line, so that the list below does not jump when it fills.
        Text {
            text: root.model.totalsLine
            color: Theme.onSurfaceVariant
            font.family: Theme.bodyFont
            font.pixelSize: 13
            font.weight: Font.DemiBold
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
    }
}
