// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// The add menu: a bank message, a statement file, or a new expense, income, refund or investment. Choosing
// closes the sheet first and then hands the choice to the shell; dismissing it chooses nothing.
BottomSheet {
    id: root

    property ShellController shell

    function choose(choice) {
        close()
        if (shell)
            shell.openAddChoice(choice)
    }

    ColumnLayout {
        width: parent.width
        spacing: 16

        Text {
            text: "Add"
            color: Theme.onSurface
            font.family: Theme.displayFont
            font.pixelSize: 22
            font.weight: Font.Bold
            font.letterSpacing: -0.4
            Layout.leftMargin: 24
        }

        AddMessageRow {
            title: root.shell ? root.shell.messageChoice.label : ""
            detail: root.shell ? root.shell.messageChoice.detail : ""
            icon: root.shell ? root.shell.messageChoice.icon : ""
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            onClicked: root.choose(ShellController.Message)
        }

        AddStatementRow {
            objectName: "addStatementRow"
            text: root.shell ? root.shell.statementChoice.label : ""
            detail: root.shell ? root.shell.statementChoice.detail : ""
            iconName: root.shell ? root.shell.statementChoice.icon : ""
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: -4
            onClicked: root.choose(ShellController.Statement)
        }

        GridLayout {
            columns: 2
            rowSpacing: 12
            columnSpacing: 12
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.bottomMargin: 4

            Repeater {
                model: root.shell ? root.shell.tileChoices : []

                AddTile {
                    required property var modelData

                    label: modelData.label
                    icon: modelData.icon
                    tone: modelData.color !== "" ? modelData.color : Theme[modelData.tone]
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    onClicked: root.choose(modelData.choice)
                }
            }
        }
    }
}
