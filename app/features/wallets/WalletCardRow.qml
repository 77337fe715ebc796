// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// One wallet of the settings card; the active one carries a chip instead of the chevron.
Item {
    id: root

    property string name
    property string line
    property string symbol
    property color walletColor
    property bool active

    signal clicked

    objectName: "walletCardRow"
    implicitHeight: 64
    Accessible.role: Accessible.Button
    Accessible.name: name
    Accessible.onPressAction: root.clicked()

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: area.containsMouse ? Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.06) : "transparent"
    }

    RowLayout {
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 12; rightMargin: 12 }
        spacing: 14

        WalletIdentity {
            name: root.name
            line: root.line
            symbol: root.symbol
            walletColor: root.walletColor
            badgeSize: 38
            nameWeight: Font.DemiBold
            Layout.fillWidth: true
        }

        Rectangle {
            visible: root.active
            implicitWidth: chip.implicitWidth + 20
            implicitHeight: 26
            radius: 13
            color: Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, Theme.dark ? 0.22 : 0.12)

            Text {
                id: chip

                anchors.centerIn: parent
                text: "Active"
                color: Theme.primary
                font.family: Theme.bodyFont
                font.pixelSize: 12
                font.weight: Font.Bold
            }
        }

        Icon {
            visible: !root.active
            name: "chevron_right"
            size: 20
            color: Theme.onSurfaceVariant
        }
    }

    MouseArea {
        id: area

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
