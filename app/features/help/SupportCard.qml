// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// "Still need help?": write to support, the maker's website and the privacy policy.
Column {
    id: root

    spacing: 10

    SectionHeader {
        title: "Still need help?"
        width: parent.width
    }

    SurfaceCard {
        width: parent.width
        padding: 0

        Column {
            id: rows

            width: parent.width

            LinkRow {
                width: parent.width
                icon: "mail"
                title: App.build.supportEmail
                subtitle: "Email us. Tap to copy the address."
                trailingIcon: "content_copy"
                onClicked: App.links.copyText()
            }

            Divider { width: parent.width }

            LinkRow {
                width: parent.width
                icon: "language"
                title: App.links.displayAddress(App.build.makerUrl)
                subtitle: "The Morvel Labs website"
                onClicked: App.links.openUrl(App.build.makerUrl)
            }

            Divider { width: parent.width }

            LinkRow {
                width: parent.width
                icon: "privacy_tip"
                title: "Privacy policy"
                onClicked: App.links.openUrl(App.build.privacyUrl)
            }
        }
    }
}
