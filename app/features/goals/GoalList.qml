// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// Goal rows in a card, divided by thin inset lines.
SurfaceCard {
    id: root

    required property GoalsModel model
    required property GoalSheets sheets
    // How many rows to show; -1 for all.
    property int limit: -1

    padding: 18
    implicitHeight: rows.implicitHeight + 2 * padding

    ColumnLayout {
        id: rows

        width: parent.width
        spacing: 0

        Repeater {
            model: root.limit < 0 ? root.model.rows : root.model.rows.slice(0, root.limit)

            ColumnLayout {
                required property var modelData
                required property int index

                spacing: 0
                Layout.fillWidth: true

                Divider {
                    visible: index > 0
                    Layout.fillWidth: true
                    Layout.leftMargin: 56
                }

                GoalRow {
                    goal: modelData
                    Layout.fillWidth: true
                    onAddMoney: id => root.sheets.addMoney(id)
                    onOpenActions: id => root.sheets.openActions(id)
                }
            }
        }
    }
}
