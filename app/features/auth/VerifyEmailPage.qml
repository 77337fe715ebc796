// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// Confirming the address with the six-digit code mailed to it.
AuthScaffold {
    id: root

    initialFocus: codeField

    // The address being confirmed and the code a development service handed out, if any.
    property string email
    property string devCode

    title: "Check your email"
    subtitle: form.subtitle
    showBack: true

    VerifyEmailForm {
        id: form

        email: root.email
        devCode: root.devCode
        onSignedIn: Nav.backToRoot()
    }

    InfoBanner {
        width: parent.width
        visible: form.devCode !== ""
        message: form.developmentNotice
    }

    InfoBanner {
        width: parent.width
        visible: form.notice !== ""
        message: form.notice
    }

    ErrorBanner {
        width: parent.width
        visible: form.error !== ""
        message: form.error
    }

    FormTextField {
        id: codeField

        objectName: "codeField"
        model: form.code
        label: "Verification code"
        leadingIcon: "pin"
        maximumLength: form.codeLength
        inputMethodHints: Qt.ImhDigitsOnly
        validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
        onSubmitted: form.verify()
    }

    BusyButton {
        width: parent.width
        text: "Verify"
        busy: form.busy
        onClicked: form.verify()
    }

    TextButton {
        objectName: "resendCode"
        anchors.horizontalCenter: parent.horizontalCenter
        text: form.resendLabel
        enabled: form.canResend
        onClicked: form.resend()
    }
}
