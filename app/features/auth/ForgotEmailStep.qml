// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// The first step of a reset: the address the code goes to.
Column {
    id: root

    required property ForgotPasswordForm reset

    spacing: 16

    ErrorBanner {
        width: parent.width
        visible: root.reset.error !== ""
        message: root.reset.error
    }

    FormTextField {
        objectName: "emailField"
        model: root.reset.email
        label: "Email"
        leadingIcon: "mail"
        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
        onSubmitted: root.reset.sendCode()
    }

    BusyButton {
        width: parent.width
        text: "Send reset code"
        busy: root.reset.busy
        onClicked: root.reset.sendCode()
    }
}
