// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// A few choices as one segmented control ("System", "Light", "Dark"; "PDF", "CSV"), each with
// an optional icon; no check mark on the chosen one.
Rectangle {
    id: root

    property int current: 0
    property var options: []
    property var icons: []

    signal chosen(int mode)

    implicitWidth: 360
    implicitHeight: 44
    radius: 22
    color: Theme.surfaceMuted
    border.color: Theme.border

    Row {
        anchors.fill: parent
        anchors.margins: 4

        Repeater {
            model: root.options

            delegate: Rectangle {
                id: segment

                required property int index
                required property string modelData
                readonly property bool selected: index === root.current

                width: (root.width - 8) / Math.max(1, root.options.length)
                height: parent.height
                radius: height / 2
                color: selected ? Theme.secondaryContainer : "transparent"
                Accessible.role: Accessible.RadioButton
                Accessible.name: modelData
                Accessible.checked: selected

                Row {
                    anchors.centerIn: parent
                    spacing: 6

                    Icon {
                        visible: name !== ""
                        name: root.icons[segment.index] || ""
                        size: 18
                        color: segment.selected ? Theme.onSecondaryContainer : Theme.onSurfaceVariant
                        anchors.verticalCenter: parent.verticalCenter
                    }

                    Text {
                        text: segment.modelData
                        color: segment.selected ? Theme.onSecondaryContainer : Theme.onSurfaceVariant
                        font.pixelSize: 14
                        font.weight: segment.selected ? Font.Bold : Font.DemiBold
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.chosen(segment.index)
                }
            }
        }
    }
}
