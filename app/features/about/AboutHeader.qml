// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// The About page's banner on the brand gradient: the product, its version and tagline, and the
// maker. It is always dark, so the maker's logo is always its dark form.
Rectangle {
    id: root

    implicitHeight: column.implicitHeight + 64
    radius: 24
    gradient: Gradient {
        orientation: Gradient.Vertical
        GradientStop { position: 0; color: Theme.brand }
        GradientStop { position: 1; color: Theme.brandDeep }
    }

    Column {
        id: column

        anchors.centerIn: parent
        spacing: 6

        KovaniMark {
            size: 76
            anchors.horizontalCenter: parent.horizontalCenter
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: 6
            text: "Kovani"
            color: "white"
            font.family: Theme.displayFont
            font.pixelSize: 30
            font.weight: Font.ExtraBold
            font.letterSpacing: -0.6
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Version " + App.build.version
            color: Qt.rgba(1, 1, 1, 0.7)
            font.family: Theme.bodyFont
            font.pixelSize: 13
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: 4
            text: "Clear money decisions, every day"
            color: Theme.accent
            font.family: Theme.bodyFont
            font.pixelSize: 15
            font.weight: Font.DemiBold
        }

        Item {
            width: 1
            height: 14
        }

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 40
            height: 1
            color: Qt.rgba(1, 1, 1, 0.25)
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: 12
            text: "A PRODUCT OF"
            color: Qt.rgba(1, 1, 1, 0.65)
            font.family: Theme.bodyFont
            font.pixelSize: 10
            font.weight: Font.DemiBold
            font.letterSpacing: 1.6
        }

        MorvelLabsLogo {
            objectName: "aboutHeaderLogo"
            anchors.horizontalCenter: parent.horizontalCenter
            dark: true
            logoHeight: 26
        }
    }
}
