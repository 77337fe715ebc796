// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// A row that ends in a switch (settings, tile choices): the row shows `on`, and a click on the row or the
// switch asks for the other position through toggledTo().
Item {
    id: root

    property string icon
    property color iconColor: Theme.primary
    property string title
    property string subtitle
    property bool on: false

    signal toggledTo(bool on)

    implicitHeight: Math.max(64, row.implicitHeight + 20)
    Accessible.role: Accessible.CheckBox
    Accessible.name: title
    Accessible.checked: on

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.toggledTo(!root.on)
    }

    RowLayout {
        id: row

        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 12; rightMargin: 12 }
        spacing: 14

        Icon {
            name: root.icon
            size: 22
            color: root.iconColor
        }

        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true

            Text {
                text: root.title
                color: Theme.onSurface
                font.pixelSize: 15
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                Layout.fillWidth: true
            }

            Text {
                visible: text !== ""
                text: root.subtitle
                color: Theme.onSurfaceVariant
                font.pixelSize: 13
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }

        ToggleSwitch {
            objectName: root.objectName + "Switch"
            on: root.on
            onToggledTo: on => root.toggledTo(on)
        }
    }
}
