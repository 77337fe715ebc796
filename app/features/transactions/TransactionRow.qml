// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import Kovani

// One transaction inside its day card. A tap opens it; a swipe towards the start reveals
// the delete background and asks before deleting.
SwipeDelegate {
    id: root

    property string transactionId
    property string merchant
    property string detail
    property string amount
    property string amountTone
    property string categoryIcon
    property string categoryColor
    property bool hasReceipt
    property bool lastInDay

    signal opened
    signal deleteAsked

    objectName: "transactionRow"
    implicitHeight: 68
    padding: 0
    hoverEnabled: true
    // What the swipe moves (the row's fill and content) and the delete background it reveals
    // stay inside the card; the card's outline stays put above them.
    clip: true
    Accessible.name: merchant + ", " + amount
    onClicked: if (swipe.position === 0) root.opened()
    swipe.onCompleted: root.deleteAsked()

    background: Rectangle {
        color: root.hovered ? Theme.surfaceContainerLow : Theme.surface
    }

    CardSlice {
        anchors.fill: parent
        fill: "transparent"
        z: 3
    }

    swipe.right: Rectangle {
        width: parent.width
        height: parent.height
        color: Theme.expense

        Icon {
            name: "delete"
            color: "white"
            anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
        }
    }

    contentItem: Item {
        Rectangle {
            id: badge

            width: 40
            height: 40
            radius: 20
            color: Qt.rgba(tint.r, tint.g, tint.b, 0.16)
            anchors { left: parent.left; leftMargin: 20; verticalCenter: parent.verticalCenter }

            readonly property color tint: root.categoryColor

            Icon {
                anchors.centerIn: parent
                name: root.categoryIcon
                size: 20
                color: badge.tint
            }
        }

        Column {
            spacing: 3
            anchors {
                left: badge.right; leftMargin: 14
                right: receipt.visible ? receipt.left : value.left; rightMargin: 12
                verticalCenter: parent.verticalCenter
            }

            Text {
                width: parent.width
                text: root.merchant
                color: Theme.onSurface
                font.family: Theme.bodyFont
                font.pixelSize: 15
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                maximumLineCount: 1
            }

            Text {
                width: parent.width
                text: root.detail
                color: Theme.onSurfaceVariant
                font.family: Theme.bodyFont
                font.pixelSize: 12
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }

        Icon {
            id: receipt

            visible: root.hasReceipt
            name: "receipt"
            size: 18
            color: Theme.onSurfaceVariant
            anchors { right: value.left; rightMargin: 12; verticalCenter: parent.verticalCenter }

            HoverHandler {
                id: receiptHover
            }

            ToolTip.visible: receiptHover.hovered
            ToolTip.text: "Has a receipt"
        }

        Text {
            id: value

            text: root.amount
            color: Theme[root.amountTone]
            font.family: Theme.bodyFont
            font.pixelSize: 15
            font.weight: Font.Bold
            anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
        }

        Rectangle {
            visible: !root.lastInDay
            height: 1
            color: Theme.border
            anchors { left: parent.left; leftMargin: 74; right: parent.right; rightMargin: 20; bottom: parent.bottom }
        }
    }
}
