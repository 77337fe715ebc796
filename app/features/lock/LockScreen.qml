// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Kovani

// Covers the signed-in interface until the user passes the system's verification. It takes
// every press, wheel turn and key while shown, and hides any open sheet or dialog (they keep
// their state and come back on unlock), so nothing of the app can be reached around it.
FocusScope {
    id: root

    // The window's overlay, where sheets and dialogs live above every page.
    readonly property Item overlay: T.Overlay.overlay

    focus: visible
    // Takes the keyboard from whatever page had it, so no key reaches the app behind.
    onVisibleChanged: if (visible) forceActiveFocus()
    Accessible.role: Accessible.Dialog
    Accessible.name: "Kovani is locked"

    DiagonalGradient {
        anchors.fill: parent
        start: "#06122B"
        middle: "#0B1B3F"
        end: "#16306B"
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        preventStealing: true
        onWheel: wheel => wheel.accepted = true
    }

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        spacing: 0

        // A faint halo sets the mark off the gradient.
        Rectangle {
            width: 132
            height: 132
            radius: 66
            anchors.horizontalCenter: parent.horizontalCenter
            color: Qt.rgba(1, 1, 1, 0.05)
            border.color: Qt.rgba(1, 1, 1, 0.08)

            KovaniMark {
                size: 84
                anchors.centerIn: parent
            }
        }

        Text {
            width: parent.width
            topPadding: 24
            text: "Kovani is locked"
            color: "white"
            font.family: Theme.displayFont
            font.pixelSize: 28
            font.weight: Font.Bold
            font.letterSpacing: -0.5
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }

        Text {
            width: parent.width
            topPadding: 10
            text: "Use your fingerprint or face to open it."
            color: Qt.rgba(1, 1, 1, 0.72)
            font.family: Theme.bodyFont
            font.pixelSize: 15
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }

        Text {
            width: parent.width
            visible: App.lock.lockError !== ""
            topPadding: 18
            text: App.lock.lockError
            color: "#FFB4B4"
            font.family: Theme.bodyFont
            font.pixelSize: 14
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }

        Item {
            width: 1
            height: 32
        }

        FilledButton {
            id: unlock

            objectName: "unlockButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 220
            height: 52
            text: "Unlock"
            iconName: "fingerprint"
            fill: "#F5B93B"
            ink: "#1F1600"
            focus: true
            onClicked: App.lock.unlock()
        }
    }

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space)
            App.lock.unlock()
        event.accepted = true
    }

    // While locked, sheets and dialogs are hidden and cannot be reached; they come back as they
    // were once unlocked.
    Binding {
        target: root.overlay
        property: "opacity"
        value: 0
        when: root.visible
    }

    Binding {
        target: root.overlay
        property: "enabled"
        value: false
        when: root.visible
    }
}
