// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// Which totals the glance strip shows: one switch per tile, in tile order; a flip applies at once.
BottomSheet {
    id: root

    required property HomeModel model

    bottomPadding: 28

    ColumnLayout {
        x: 24
        width: parent.width - 48
        spacing: 4

        Text {
            text: "Spending at a glance"
            color: Theme.onSurface
            font.family: Theme.displayFont
            font.pixelSize: 20
            font.weight: Font.Bold
            Accessible.role: Accessible.Heading
            Accessible.name: text
            Layout.fillWidth: true
        }

        Text {
            text: "Choose the totals to show on Home."
            color: Theme.onSurfaceVariant
            font.family: Theme.bodyFont
            font.pixelSize: 14
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.bottomMargin: 8
        }

        Repeater {
            model: root.model.tileChoices

            SwitchRow {
                required property var modelData

                objectName: "glanceChoice" + modelData.tile
                icon: modelData.icon
                iconColor: Theme[modelData.tone]
                title: modelData.caption
                on: modelData.shown
                Layout.fillWidth: true
                onToggledTo: on => root.model.setTileShown(modelData.tile, on)
            }
        }
    }
}
