// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import Kovani

// The bottom of the page stack: a spinner while the stored session is read, the sign-in page
// while nobody is signed in, and otherwise the shell (or the setting-up screen until the first
// wallet arrives) behind the app lock.
Item {
    id: root

    readonly property int status: App.session.status

    Loader {
        anchors.fill: parent
        sourceComponent: root.status === AccountSession.Loading ? loading
                       : root.status === AccountSession.SignedOut ? signIn : signedIn
    }

    Component {
        id: loading

        Item {
            BusyIndicator {
                anchors.centerIn: parent
                running: true
            }
        }
    }

    Component {
        id: signIn

        LoginPage {}
    }

    Component {
        id: signedIn

        // The lock screen itself is drawn by the root view, above pushed pages too.
        Loader {
            visible: !App.lock.locked
            sourceComponent: App.hasWallet ? shell : settingUp
        }
    }

    Component {
        id: shell

        AppShell {}
    }

    Component {
        id: settingUp

        SettingUpPage {}
    }
}
