// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// Who makes Kovani and how to reach them, with the legal line at the foot.
SurfaceCard {
    id: root

    padding: 0
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column

        width: parent.width
        spacing: 0

        MorvelLabsLogo {
            logoHeight: 36
            horizontalAlignment: Image.AlignLeft
            // A layout sizes its items itself; keep the logo at its height.
            Layout.preferredHeight: logoHeight
            Layout.preferredWidth: width
            Layout.topMargin: 22
            Layout.leftMargin: 20
        }

        Text {
            text: "Morvel Labs builds simple, private and dependable products for everyday life. One small studio, paid for good software, not for your data."
            color: Theme.onSurfaceVariant
            font.family: Theme.bodyFont
            font.pixelSize: 14
            lineHeight: 1.45
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.margins: 20
            Layout.topMargin: 14
        }

        Divider { Layout.fillWidth: true }

        LinkRow {
            icon: "language"
            title: App.links.displayAddress(App.build.makerUrl)
            subtitle: "The Morvel Labs website"
            Layout.fillWidth: true
            onClicked: App.links.openUrl(App.build.makerUrl)
        }

        Divider { Layout.fillWidth: true }

        LinkRow {
            icon: "mail"
            title: App.build.supportEmail
            subtitle: "Help and questions. Tap to copy."
            trailingIcon: "content_copy"
            Layout.fillWidth: true
            onClicked: App.links.copyText()
        }

        Divider { Layout.fillWidth: true }

        LinkRow {
            icon: "privacy_tip"
            title: "Privacy policy"
            Layout.fillWidth: true
            onClicked: App.links.openUrl(App.build.privacyUrl)
        }

        Divider { Layout.fillWidth: true }

        LinkRow {
            icon: "description"
            title: "Terms of use"
            Layout.fillWidth: true
            onClicked: App.links.openUrl(App.build.termsUrl)
        }

        Divider { Layout.fillWidth: true }

        Text {
            text: App.build.legalLine
            color: Theme.onSurfaceVariant
            font.family: Theme.bodyFont
            font.pixelSize: 12
            Layout.margins: 20
            Layout.topMargin: 14
            Layout.bottomMargin: 16
        }
    }
}
