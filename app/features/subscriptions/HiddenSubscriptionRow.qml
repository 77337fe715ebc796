// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// A subscription the user hid: its name, what it costs and how often, and "Show again".
Item {
    id: root

    property string name
    property string detail
    property bool firstRow: false

    signal showAgain

    implicitHeight: 60

    Divider {
        visible: !root.firstRow
        anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: 12; rightMargin: 12 }
    }

    RowLayout {
        anchors { fill: parent; leftMargin: 12; rightMargin: 4 }
        spacing: 12

        ColumnLayout {
            spacing: 3
            Layout.fillWidth: true

            Text {
                text: root.name
                color: Theme.onSurface
                font.family: Theme.bodyFont
                font.pixelSize: 15
                font.weight: Font.Bold
                elide: Text.ElideRight
                Layout.fillWidth: true
            }

            Text {
                text: root.detail
                color: Theme.onSurfaceVariant
                font.family: Theme.bodyFont
                font.pixelSize: 12
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
        }

        TextButton {
            objectName: "showAgain"
            text: "Show again"
            onClicked: root.showAgain()
        }
    }
}
