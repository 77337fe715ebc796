// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kovani

// Resetting a forgotten password: the address, then the mailed code with a new password, then
// the confirmation.
AuthScaffold {
    id: root

    // The address typed on the sign-in screen.
    property string email

    title: form.title
    subtitle: form.subtitle
    showBack: true

    ForgotPasswordForm {
        id: form

        startEmail: root.email
    }

    ForgotEmailStep {
        width: parent.width
        visible: form.step === ForgotPasswordForm.EmailStep
        reset: form
    }

    ForgotCodeStep {
        width: parent.width
        visible: form.step === ForgotPasswordForm.CodeStep
        reset: form
    }

    ForgotDoneStep {
        width: parent.width
        visible: form.step === ForgotPasswordForm.DoneStep
    }
}
