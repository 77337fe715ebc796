// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kovani

// "Every month" or this month only: two segments, one of them on.
Rectangle {
    id: root

    property bool monthOnly: false
    property string monthOnlyLabel

    signal picked(bool monthOnly)

    implicitHeight: 44
    radius: 14
    color: Theme.surfaceMuted

    RowLayout {
        anchors { fill: parent; margins: 4 }
        spacing: 4

        Repeater {
            model: [false, true]

            AbstractButton {
                id: segment

                required property bool modelData
                readonly property bool on: root.monthOnly === modelData

                objectName: modelData ? "scopeMonthOnly" : "scopeEveryMonth"
                text: modelData ? root.monthOnlyLabel : "Every month"
                focusPolicy: Qt.StrongFocus
                hoverEnabled: true
                Layout.fillWidth: true
                Layout.fillHeight: true
                Accessible.role: Accessible.RadioButton
                Accessible.name: text
                Accessible.checked: on
                onClicked: root.picked(modelData)

                contentItem: Text {
                    text: segment.text
                    color: segment.on ? Theme.onPrimary : Theme.onSurfaceVariant
                    font.family: Theme.bodyFont
                    font.pixelSize: 14
                    font.weight: Font.Bold
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }

                background: Rectangle {
                    radius: 10
                    color: segment.on ? Theme.primary
                                      : segment.hovered ? Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.08)
                                                        : "transparent"
                    border.width: segment.visualFocus ? 2 : 0
                    border.color: segment.on ? Theme.onPrimary : Theme.primary
                }

                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
            }
        }
    }
}
