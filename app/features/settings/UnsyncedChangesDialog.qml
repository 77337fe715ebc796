// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts
import Kovani

// Asked when signing out would lose changes that never reached the service.
Dialog {
    id: root

    // Set when the user chose to sign out anyway; any other close keeps the session.
    property bool forced: false

    signal signOutAnyway

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(440, parent ? parent.width - 48 : 440)
    modal: true
    // Takes the keyboard, so Escape closes this dialog and not the sheet below it.
    focus: true
    padding: 24
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onAboutToShow: forced = false

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.4)
    }

    background: Rectangle {
        radius: 24
        color: Theme.surface
        border.color: Theme.border
    }

    contentItem: ColumnLayout {
        spacing: 16

        Text {
            text: "Unsynced changes"
            color: Theme.onSurface
            font.family: Theme.displayFont
            font.pixelSize: 20
            font.weight: Font.Bold
        }

        Text {
            text: "Some changes could not reach the server (you may be offline). Signing out now will lose them."
            color: Theme.onSurfaceVariant
            font.pixelSize: 14
            wrapMode: Text.Wrap
            lineHeight: 1.3
            Layout.fillWidth: true
        }

        RowLayout {
            spacing: 8
            Layout.alignment: Qt.AlignRight

            TextButton {
                text: "Stay signed in"
                onClicked: root.close()
            }

            FilledButton {
                text: "Sign out anyway"
                fill: Theme.expense
                ink: "white"
                leftPadding: 18
                rightPadding: 18
                onClicked: {
                    root.forced = true
                    root.close()
                    root.signOutAnyway()
                }
            }
        }
    }
}
