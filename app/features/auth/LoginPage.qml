// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// Signing in with e-mail and password, or with the stored credentials after the system's
// verification; the root of the page stack while nobody is signed in.
AuthScaffold {
    id: root

    initialFocus: emailField

    title: "Welcome back"
    subtitle: "Sign in to see your money, synced everywhere."

    LoginForm {
        id: form

        onSignedIn: Nav.backToRoot()
        onVerificationNeeded: (email, devCode) => Nav.push(Qt.resolvedUrl("VerifyEmailPage.qml"),
                                                           { email: email, devCode: devCode })
    }

    InfoBanner {
        width: parent.width
        visible: form.showSessionEnded
        message: "Your session ended. Please sign in again."
    }

    ErrorBanner {
        width: parent.width
        visible: form.error !== ""
        message: form.error
    }

    FormTextField {
        id: emailField

        objectName: "emailField"
        model: form.email
        label: "Email"
        leadingIcon: "mail"
        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
        onSubmitted: password.forceActiveFocus()
    }

    Column {
        width: parent.width
        spacing: 2

        PasswordField {
            id: password

            objectName: "passwordField"
            model: form.password
            label: "Password"
            onSubmitted: form.signIn()
        }

        TextButton {
            anchors.right: parent.right
            rightPadding: 4
            text: "Forgot password?"
            enabled: !form.busy
            onClicked: Nav.push(Qt.resolvedUrl("ForgotPasswordPage.qml"), { email: form.email.trimmed })
        }
    }

    BusyButton {
        width: parent.width
        text: "Sign in"
        busy: form.busy
        onClicked: form.signIn()
    }

    OutlinedButton {
        width: parent.width
        visible: form.showBiometric
        enabled: !form.busy
        text: "Sign in with biometrics"
        iconName: "fingerprint"
        onClicked: form.signInWithBiometric()
    }

    AuthSwitchLine {
        question: "New to Kovani?"
        action: "Create account"
        enabled: !form.busy
        onTriggered: Nav.push(Qt.resolvedUrl("RegisterPage.qml"))
    }
}
