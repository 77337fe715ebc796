// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import Kovani

// An outlined button that shows the current choice of a field and opens its picker; the
// outline turns to the warning colour while the choice still needs the user.
AbstractButton {
    id: root

    property string iconName
    property color iconColor: Theme.onSurfaceVariant
    property bool warn: false
    // An arrow at the right end for drop-downs.
    property bool dropDown: false

    implicitHeight: 44
    implicitWidth: 200
    hoverEnabled: true
    leftPadding: 12
    rightPadding: 12
    font.family: Theme.bodyFont
    font.pixelSize: 14
    font.weight: Font.DemiBold
    Accessible.role: Accessible.Button
    Accessible.name: text

    FocusRing {
        controlRadius: 12
    }

    background: Rectangle {
        radius: 12
        color: root.hovered ? Theme.surfaceContainerHigh : Theme.surface
        border.width: root.warn ? 1.5 : 1
        border.color: root.warn ? Theme.warning : Theme.outlineVariant
    }

    contentItem: Row {
        spacing: 10

        Icon {
            visible: root.iconName !== ""
            name: root.iconName
            size: 20
            color: root.iconColor
            anchors.verticalCenter: parent.verticalCenter
        }

        Text {
            text: root.text
            font: root.font
            color: Theme.onSurface
            elide: Text.ElideRight
            width: parent.width - (root.iconName !== "" ? 30 : 0) - (root.dropDown ? 28 : 0)
            anchors.verticalCenter: parent.verticalCenter
        }

        Icon {
            visible: root.dropDown
            name: "expand_more"
            size: 20
            color: Theme.onSurfaceVariant
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
