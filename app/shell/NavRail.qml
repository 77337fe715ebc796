// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// The side rail of wide windows: one button per section, Settings at the foot, and the
// maker's mark below it.
Rectangle {
    id: root

    property ShellController shell

    signal settingsClicked

    implicitWidth: 104
    color: Theme.surface

    Rectangle {
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
        width: 1
        color: Theme.border
    }

    ColumnLayout {
        anchors { fill: parent; topMargin: 20; bottomMargin: 18 }
        spacing: 10

        Repeater {
            model: root.shell ? root.shell.sections : []

            RailButton {
                required property var modelData
                required property int index

                label: modelData.label
                iconName: modelData.icon
                selectedIcon: modelData.selectedIcon
                selected: root.shell.index === index
                shortcut: Shortcuts.sections[index]
                Layout.alignment: Qt.AlignHCenter
                onClicked: root.shell.goTo(index)
            }
        }

        Item {
            Layout.fillHeight: true
        }

        RailButton {
            label: "Settings"
            iconName: "settings"
            shortcut: Shortcuts.settings
            Layout.alignment: Qt.AlignHCenter
            onClicked: root.settingsClicked()
        }

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 8
            Layout.bottomMargin: 6
            width: 40
            height: 1
            color: Theme.border
        }

        MorvelFooter {
            objectName: "makerMark"
            logoHeight: 20
            Layout.alignment: Qt.AlignHCenter
        }
    }
}
