// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kovani

// One wallet in the picker. The active one is tinted with its colour and checked.
Rectangle {
    id: root

    property string name
    property string line
    property string symbol
    property color walletColor
    property bool active

    signal clicked
    signal editClicked

    objectName: "walletTile"
    implicitHeight: 68
    radius: 18
    color: active ? Qt.tint(Theme.surface, Qt.rgba(walletColor.r, walletColor.g, walletColor.b, 0.12))
                  : (area.containsMouse ? Theme.surfaceContainerLow : Theme.surface)
    border.color: active ? walletColor : Theme.border
    border.width: active ? 1.5 : 1
    Accessible.role: Accessible.Button
    Accessible.name: name
    Accessible.checked: active
    Accessible.onPressAction: root.clicked()

    MouseArea {
        id: area

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }

    RowLayout {
        anchors { fill: parent; leftMargin: 14; rightMargin: 8 }
        spacing: 12

        WalletIdentity {
            name: root.name
            line: root.line
            symbol: root.symbol
            walletColor: root.walletColor
            badgeSize: 40
            Layout.fillWidth: true
        }

        Icon {
            visible: root.active
            name: "check_circle"
            filled: true
            size: 22
            color: root.walletColor
        }

        ToolButton {
            objectName: "editWallet"
            implicitWidth: 40
            implicitHeight: 40
            hoverEnabled: true
            ToolTip.visible: hovered
            ToolTip.delay: 400
            ToolTip.text: "Edit wallet"
            Accessible.name: "Edit wallet"
            onClicked: root.editClicked()

            contentItem: Icon {
                name: "edit"
                size: 20
                color: Theme.onSurfaceVariant
            }

            background: Rectangle {
                radius: width / 2
                color: parent.hovered ? Qt.rgba(Theme.onSurface.r, Theme.onSurface.g, Theme.onSurface.b, 0.08) : "transparent"
            }

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
        }
    }
}
