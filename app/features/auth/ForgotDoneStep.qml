// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// The end of a reset: every session was ended, so the user signs in again.
Column {
    id: root

    spacing: 16

    InfoBanner {
        width: parent.width
        message: "For your security, you were signed out of all devices."
    }

    FilledButton {
        width: parent.width
        text: "Back to sign in"
        onClicked: Nav.backToRoot()
    }
}
