// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// Creating an account; most services then ask for the code mailed to the address.
AuthScaffold {
    id: root

    initialFocus: nameField

    title: "Create your account"
    subtitle: "Your data is saved to your account and syncs across devices."
    showBack: true

    RegisterForm {
        id: form

        onSignedIn: Nav.backToRoot()
        onVerificationNeeded: (email, devCode) => Nav.push(Qt.resolvedUrl("VerifyEmailPage.qml"),
                                                           { email: email, devCode: devCode })
    }

    ErrorBanner {
        width: parent.width
        visible: form.error !== ""
        message: form.error
    }

    FormTextField {
        id: nameField

        objectName: "nameField"
        model: form.name
        label: "Full name"
        leadingIcon: "person"
        onSubmitted: email.forceActiveFocus()
    }

    FormTextField {
        id: email

        objectName: "emailField"
        model: form.email
        label: "Email"
        leadingIcon: "mail"
        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
        onSubmitted: password.forceActiveFocus()
    }

    PasswordField {
        id: password

        objectName: "passwordField"
        model: form.password
        label: "Password (8+ characters)"
        onSubmitted: confirmation.forceActiveFocus()
    }

    PasswordField {
        id: confirmation

        objectName: "confirmationField"
        model: form.confirmation
        label: "Confirm password"
        onSubmitted: form.createAccount()
    }

    BusyButton {
        width: parent.width
        text: "Create account"
        busy: form.busy
        onClicked: form.createAccount()
    }

    AuthSwitchLine {
        question: "Already have an account?"
        action: "Sign in"
        enabled: !form.busy
        onTriggered: root.leave()
    }
}
