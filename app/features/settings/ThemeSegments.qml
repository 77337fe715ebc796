// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// "System", "Light", "Dark" as one segmented control; no check mark on the chosen one.
Rectangle {
    id: root

    property int current: 0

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
            model: ["System", "Light", "Dark"]

            delegate: Rectangle {
                id: segment

                required property int index
                required property string modelData
                readonly property bool selected: index === root.current

                width: (root.width - 8) / 3
                height: parent.height
                radius: height / 2
                color: selected ? Theme.secondaryContainer : "transparent"
                Accessible.role: Accessible.RadioButton
                Accessible.name: modelData
                Accessible.checked: selected

                Text {
                    anchors.centerIn: parent
                    text: segment.modelData
                    color: segment.selected ? Theme.onSecondaryContainer : Theme.onSurfaceVariant
                    font.pixelSize: 14
                    font.weight: segment.selected ? Font.Bold : Font.DemiBold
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
