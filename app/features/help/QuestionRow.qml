// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// A question that opens to show its answer. The first row of a section carries the section's
// icon; the others keep its space empty so the questions line up.
Item {
    id: root

    property string question
    property string answer
    property string icon
    property bool expanded: false

    implicitWidth: 320
    implicitHeight: column.implicitHeight + 28
    clip: true
    Accessible.role: Accessible.Button
    Accessible.name: question
    Accessible.description: expanded ? answer : ""
    Accessible.onPressAction: expanded = !expanded

    Behavior on implicitHeight {
        enabled: !Theme.reduceMotion
        NumberAnimation { duration: 180; easing.type: Easing.OutCubic }
    }

    Rectangle {
        anchors.fill: parent
        color: area.containsMouse ? Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, Theme.dark ? 0.08 : 0.04)
                                  : "transparent"
    }

    ColumnLayout {
        id: column

        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 14; leftMargin: 16; rightMargin: 12 }
        spacing: 8

        RowLayout {
            spacing: 14
            Layout.fillWidth: true

            Icon {
                name: root.icon
                size: 22
                color: Theme.primary
                opacity: root.icon !== "" ? 1 : 0
                Layout.alignment: Qt.AlignVCenter
            }

            Text {
                text: root.question
                color: Theme.onSurface
                font.family: Theme.bodyFont
                font.pixelSize: 15
                font.weight: Font.DemiBold
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }

            Icon {
                name: "expand_more"
                size: 22
                color: Theme.onSurfaceVariant
                rotation: root.expanded ? 180 : 0

                Behavior on rotation {
                    enabled: !Theme.reduceMotion
                    NumberAnimation { duration: 180 }
                }
            }
        }

        Text {
            visible: root.expanded
            text: root.answer
            color: Theme.onSurfaceVariant
            font.family: Theme.bodyFont
            font.pixelSize: 14
            lineHeight: 1.45
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.leftMargin: 36
            Layout.rightMargin: 36
            Layout.bottomMargin: 4
        }
    }

    MouseArea {
        id: area

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.expanded = !root.expanded
    }
}
