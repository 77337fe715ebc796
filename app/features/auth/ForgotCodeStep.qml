// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// The second step of a reset: the mailed code and the new password.
Column {
    id: root

    required property ForgotPasswordForm reset

    spacing: 16

    InfoBanner {
        width: parent.width
        visible: root.reset.devCode !== ""
        message: root.reset.developmentNotice
    }

    ErrorBanner {
        width: parent.width
        visible: root.reset.error !== ""
        message: root.reset.error
    }

    FormTextField {
        objectName: "resetCodeField"
        model: root.reset.code
        label: "Reset code"
        leadingIcon: "key"
        inputMethodHints: Qt.ImhPreferUppercase | Qt.ImhNoPredictiveText
        onSubmitted: password.forceActiveFocus()
    }

    PasswordField {
        id: password

        objectName: "newPasswordField"
        model: root.reset.newPassword
        label: "New password (8+ characters)"
        onSubmitted: root.reset.updatePassword()
    }

    BusyButton {
        width: parent.width
        text: "Update password"
        busy: root.reset.busy
        onClicked: root.reset.updatePassword()
    }

    TextButton {
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Use a different email"
        enabled: !root.reset.busy
        onClicked: root.reset.useDifferentEmail()
    }
}
