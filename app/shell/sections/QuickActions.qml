// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// Four ways to add from Home, each going through the shell's one add dispatch.
RowLayout {
    id: root

    property ShellController shell

    objectName: "quickActions"
    spacing: 12

    Repeater {
        // Tones by role name, so a theme change recolours the tiles instead of rebuilding them.
        model: [
            { label: "Expense", icon: "remove", tone: "expense", choice: ShellController.Expense },
            { label: "Income", icon: "add", tone: "income", choice: ShellController.Income },
            { label: "Refund", icon: "undo", tone: "refund", choice: ShellController.Refund },
            { label: "Message", icon: "sms", tone: "primary", choice: ShellController.Message }
        ]

        delegate: Pressable {
            required property var modelData

            Layout.fillWidth: true
            Layout.preferredWidth: 1
            implicitHeight: tile.implicitHeight

            AddTile {
                id: tile

                objectName: "quickAction" + modelData.label
                width: parent.width
                label: modelData.label
                icon: modelData.icon
                tone: Theme[modelData.tone]
                onClicked: root.shell.openAddChoice(modelData.choice)
            }
        }
    }
}
