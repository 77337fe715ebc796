// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import Kovani

// A filter chip: an icon and a label, tinted while a filter is set, with a mark that clears it
// and, for chips that open a menu, a drop-down arrow.
AbstractButton {
    id: root

    property string iconName
    // The icon's colour; empty for the chip's text colour.
    property string iconColor
    property string label
    property bool selected: false
    property bool dropDown: false

    signal cleared

    readonly property color ink: selected ? Theme.onSecondaryContainer : Theme.onSurface

    implicitHeight: 36
    implicitWidth: row.implicitWidth + 24
    hoverEnabled: true
    Accessible.name: label

    background: Rectangle {
        radius: 10
        color: root.selected ? Theme.secondaryContainer : (root.hovered ? Theme.surfaceContainerHigh : Theme.surface)
        border.color: root.selected ? "transparent" : Theme.outlineVariant
        border.width: 1
    }

    contentItem: Item {
        Row {
            id: row

            spacing: 6
            anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }

            Icon {
                name: root.iconName
                size: 18
                color: root.iconColor !== "" ? root.iconColor : root.ink
                anchors.verticalCenter: parent.verticalCenter
            }

            Text {
                text: root.label
                color: root.ink
                font.family: Theme.bodyFont
                font.pixelSize: 13
                font.weight: Font.DemiBold
                anchors.verticalCenter: parent.verticalCenter
            }

            Icon {
                visible: root.dropDown
                name: "arrow_drop_down"
                size: 20
                color: root.ink
                anchors.verticalCenter: parent.verticalCenter
            }

            AbstractButton {
                id: clearMark

                visible: root.selected
                width: 22
                height: 22
                hoverEnabled: true
                anchors.verticalCenter: parent.verticalCenter
                Accessible.name: "Clear"
                onClicked: root.cleared()

                background: Rectangle {
                    radius: 11
                    color: clearMark.hovered ? Qt.rgba(root.ink.r, root.ink.g, root.ink.b, 0.12) : "transparent"
                }

                contentItem: Icon {
                    name: "cancel"
                    filled: true
                    size: 18
                    color: root.ink
                }
            }
        }
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
