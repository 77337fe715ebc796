// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// "Spending at a glance": what was spent today, yesterday, this week, month and year, as the
// user chose the tiles. A tile opens Reports on its period.
ColumnLayout {
    id: root

    required property HomeModel model
    property bool wide: false

    signal reports
    signal settings
    signal tileClicked(int tile)

    objectName: "glanceStrip"
    spacing: 10

    SectionHeader {
        title: "Spending at a glance"
        Layout.fillWidth: true

        TextButton {
            objectName: "glanceReports"
            text: "Reports"
            focusPolicy: Qt.StrongFocus
            onClicked: root.reports()
        }

        RoundIconButton {
            objectName: "glanceSettings"
            iconName: "tune"
            iconSize: 20
            implicitWidth: 36
            implicitHeight: 36
            tooltip: "Choose tiles"
            onClicked: root.settings()
        }
    }

    Text {
        objectName: "glanceAllHidden"
        visible: root.model.tiles.length === 0
        text: "All tiles are hidden. Use the settings button to choose some."
        color: Theme.onSurfaceVariant
        font.family: Theme.bodyFont
        font.pixelSize: 14
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }

    TileGrid {
        visible: root.model.tiles.length > 0
        requestedColumns: root.wide ? Math.min(root.model.tiles.length, 4) : 2
        Layout.fillWidth: true
        Layout.preferredHeight: implicitHeight

        Repeater {
            model: root.model.tiles

            StatTile {
                required property var modelData

                objectName: "glanceTile" + modelData.tile
                tappable: true
                label: modelData.caption
                icon: modelData.icon
                tone: Theme[modelData.tone]
                amountMinor: modelData.amount
                currency: modelData.currency
                caption: modelData.count
                onClicked: root.tileClicked(modelData.tile)
            }
        }
    }
}
