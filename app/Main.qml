// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import Kovani

// The root view: the window's own title bar above the pages, the pages themselves (the gate
// at the bottom of the stack decides between sign-in, setting up and the shell), and the
// layers that float over everything: sheets and toasts.
Item {
    id: root

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    DesktopFrame {
        anchors.fill: parent

        StackView {
            id: pages

            anchors.fill: parent
            initialItem: AuthGate {}
        }

        // Above every page, pushed ones included, so a page left open cannot show through.
        LockScreen {
            anchors.fill: parent
            visible: App.lock.locked
        }
    }

    ToastHost {
        anchors.fill: parent
    }

    // Pushes a page above the gate; used where C++ opens a page.
    function push(page, properties) {
        return Nav.push(page, properties)
    }

    Component.onCompleted: Nav.stack = pages
}
