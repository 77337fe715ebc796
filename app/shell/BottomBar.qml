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

        // In reading order, which is also the order Tab takes: two sections, add, two sections.
        Repeater {
            model: root.sectionsFrom(0, 2)
            delegate: sectionItem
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

        Repeater {
            model: root.sectionsFrom(2, 4)
            delegate: sectionItem
        }
    }

    // The shell's sections `first` to `last` (not included), each with its place.
    function sectionsFrom(first, last) {
        const all = root.shell ? root.shell.sections : []
        return all.map((section, index) => Object.assign({ section: index }, section)).slice(first, last)
    }

    Component {
        id: sectionItem

        BottomBarItem {
            required property var modelData

            label: modelData.label
            iconName: modelData.icon
            selectedIcon: modelData.selectedIcon
            selected: root.shell.index === modelData.section
            shortcut: Shortcuts.sections[modelData.section]
            Layout.column: modelData.section < 2 ? modelData.section : modelData.section + 1
            Layout.preferredWidth: 1
            Layout.fillWidth: true
            Layout.fillHeight: true
            onClicked: root.shell.goTo(modelData.section)
        }
    }
}
