// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// A card of numbered steps, each number in a gold circle.
SurfaceCard {
    id: root

    property var steps: []

    padding: 20
    implicitHeight: column.implicitHeight + 2 * padding

    ColumnLayout {
        id: column

        width: parent.width
        spacing: 14

        Repeater {
            model: root.steps

            RowLayout {
                required property string modelData
                required property int index

                spacing: 12
                Layout.fillWidth: true

                Rectangle {
                    width: 26
                    height: 26
                    radius: 13
                    color: Theme.accent
                    Layout.alignment: Qt.AlignTop

                    Text {
                        anchors.centerIn: parent
                        text: index + 1
                        color: "#3B2A00"
                        font.family: Theme.bodyFont
                        font.pixelSize: 13
                        font.weight: Font.ExtraBold
                    }
                }

                Text {
                    text: modelData
                    color: Theme.onSurface
                    font.family: Theme.bodyFont
                    font.pixelSize: 14
                    lineHeight: 1.3
                    wrapMode: Text.Wrap
                    topPadding: 3
                    Layout.fillWidth: true
                }
            }
        }
    }
}
