// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// "A PRODUCT OF" over the maker's logo; a click opens the maker's website.
Item {
    id: root

    // The dark logo on dark backgrounds; unset follows the theme.
    property var dark: undefined
    property real logoHeight: 24

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight
    Accessible.role: Accessible.Button
    Accessible.name: "Morvel Labs"
    Accessible.onPressAction: App.links.openUrl(App.build.makerUrl)

    Column {
        id: column

        anchors.centerIn: parent
        spacing: 6

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "A PRODUCT OF"
            color: Theme.onSurfaceVariant
            font.pixelSize: 10
            font.weight: Font.DemiBold
            font.letterSpacing: 1.6
        }

        MorvelLabsLogo {
            anchors.horizontalCenter: parent.horizontalCenter
            dark: root.dark
            logoHeight: root.logoHeight
        }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: App.links.openUrl(App.build.makerUrl)
    }
}
