// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// The bar of narrow windows: Home and Activity, the add button in the middle, Budgets and
// Reports.
Rectangle {
    id: root

    property ShellController shell

    signal addClicked

    implicitHeight: 64
    color: Theme.surface

    Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 1
        color: Theme.border
    }

    // Five columns: the sections fill 0, 1, 3 and 4, the add button sits in the middle one.
    GridLayout {
        anchors { fill: parent; leftMargin: 8; rightMargin: 8 }
        rows: 1
        columnSpacing: 0

        Repeater {
            model: root.shell ? root.shell.sections : []

            BottomBarItem {
                required property var modelData
                required property int index

                label: modelData.label
                icon: modelData.icon
                selectedIcon: modelData.selectedIcon
                selected: root.shell.index === index
                Layout.column: index < 2 ? index : index + 1
                Layout.preferredWidth: 1
                Layout.fillWidth: true
                Layout.fillHeight: true
                onClicked: root.shell.goTo(index)
            }
        }

        Item {
            Layout.column: 2
            Layout.preferredWidth: 1
            Layout.fillWidth: true
            Layout.fillHeight: true

            AddButton {
                objectName: "addButton"
                anchors.centerIn: parent
                size: 48
                onClicked: root.addClicked()
            }
        }
    }
}
