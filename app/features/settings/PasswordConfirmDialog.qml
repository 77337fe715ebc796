// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kovani

// The two dialogs whose one field is the account's password: deleting the account, and
// turning biometric sign-in on. done() follows the service's yes; a refusal stays in the banner.
ModalDialog {
    id: root

    property alias purpose: form.purpose
    readonly property bool deleting: purpose === PasswordConfirmForm.DeleteAccount

    signal done

    objectName: deleting ? "deleteDialog" : "biometricDialog"
    heading: deleting ? "Delete your account?" : "Turn on biometric sign-in"
    headingIcon: deleting ? "warning" : ""
    headingIconTone: Theme.expense
    error: form.error
    busy: form.busy
    onAboutToShow: form.reset()
    onOpened: password.field.forceActiveFocus()

    PasswordConfirmForm {
        id: form

        onDone: {
            root.close()
            root.done()
        }
    }

    Text {
        visible: root.deleting
        text: "Everything is erased immediately and permanently: your profile, all wallets, and all transactions, on our servers and on this device."
        color: Theme.onSurfaceVariant
        font.pixelSize: 14
        lineHeight: 1.3
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }

    PasswordField {
        id: password

        objectName: "confirmPasswordField"
        model: form.password
        label: root.deleting ? "Enter your password to confirm" : "Your password"
        enabled: !form.busy
        onSubmitted: form.submit()
        Layout.fillWidth: true
    }

    Text {
        visible: !root.deleting
        text: "Your password is kept in this device’s secure keychain, and only released after your fingerprint or face."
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
            objectName: "confirmButton"
            text: root.deleting ? "Delete forever" : "Turn on"
            fill: root.deleting ? Theme.expense : Theme.primary
            ink: root.deleting ? "white" : Theme.onPrimary
            busy: form.busy
            leftPadding: 22
            rightPadding: 22
            onClicked: form.submit()
        }
    ]
}
