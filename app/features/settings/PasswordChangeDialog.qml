// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// "Change password": the session signs itself out once the service took the new password.
ModalDialog {
    id: root

    signal changed

    objectName: "passwordDialog"
    heading: "Change password"
    error: form.error
    busy: form.busy
    onAboutToShow: form.reset()
    onOpened: current.field.forceActiveFocus()

    PasswordChangeForm {
        id: form

        onDone: {
            root.close()
            root.changed()
        }
    }

    PasswordField {
        id: current

        objectName: "currentPasswordField"
        model: form.current
        label: "Current password"
        enabled: !form.busy
        Layout.fillWidth: true
    }

    PasswordField {
        objectName: "newPasswordField"
        model: form.next
        label: "New password (8+ characters)"
        enabled: !form.busy
        onSubmitted: form.submit()
        Layout.fillWidth: true
    }

    Text {
        text: "You’ll be signed out on all devices afterwards."
        color: Theme.onSurfaceVariant
        font.pixelSize: 13
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }

    buttons: [
        TextButton {
            text: "Cancel"
            enabled: !form.busy
            onClicked: root.close()
        },
        BusyButton {
            text: "Update"
            busy: form.busy
            leftPadding: 22
            rightPadding: 22
            onClicked: form.submit()
        }
    ]
}
