// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import Kovani

// A drop-down in the filled field style, with its label floating above the chosen entry.
ComboBox {
    id: root

    property string label
    property string leadingIcon

    implicitHeight: 56
    leftPadding: leadingIcon !== "" ? 44 : 16
    rightPadding: 44
    font.family: Theme.bodyFont
    font.pixelSize: 15
    hoverEnabled: true
    Accessible.name: label

    FocusRing {
        controlRadius: 14
    }

    background: Rectangle {
        radius: 14
        color: Theme.surfaceMuted
        border.width: root.visualFocus || root.popup.visible ? 1.5 : 0
        border.color: Theme.primary

        Icon {
            visible: root.leadingIcon !== ""
            name: root.leadingIcon
            size: 20
            color: root.popup.visible ? Theme.primary : Theme.onSurfaceVariant
            anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter }
        }

        Text {
            text: root.label
            color: root.popup.visible ? Theme.primary : Theme.onSurfaceVariant
            font.family: Theme.bodyFont
            font.pixelSize: 11
            font.weight: Font.DemiBold
            x: root.leftPadding
            y: 8
        }
    }

    contentItem: Text {
        topPadding: 16
        // Lines the value up with the text of the filled fields above and below.
        leftPadding: 4
        text: root.displayText
        color: Theme.onSurface
        font: root.font
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    indicator: Icon {
        x: root.width - width - 14
        y: (root.height - height) / 2
        name: "expand_more"
        size: 22
        color: Theme.onSurfaceVariant
    }

    delegate: ItemDelegate {
        id: entry

        required property int index
        required property var modelData

        width: ListView.view ? ListView.view.width : implicitWidth
        height: 44
        highlighted: root.highlightedIndex === index
        hoverEnabled: true

        contentItem: Text {
            text: entry.modelData[root.textRole]
            color: entry.index === root.currentIndex ? Theme.primary : Theme.onSurface
            font.family: Theme.bodyFont
            font.pixelSize: 15
            font.weight: entry.index === root.currentIndex ? Font.Bold : Font.Normal
            verticalAlignment: Text.AlignVCenter
            leftPadding: 4
        }

        background: Rectangle {
            radius: 10
            color: entry.highlighted || entry.hovered ? Theme.surfaceContainerHigh : "transparent"
        }
    }

    popup: Popup {
        y: root.height + 4
        width: root.width
        implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding
        padding: 6

        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: root.popup.visible ? root.delegateModel : null
            currentIndex: root.highlightedIndex
            boundsBehavior: Flickable.StopAtBounds
        }

        background: Rectangle {
            radius: 14
            color: Theme.surface
            border.color: Theme.border
        }
    }
}
