// SPDX-License-Identifier: GPL-3.0-or-later
#include "register_form.h"

#include "account/auth_store.h"
#include "context/auth_validation.h"

RegisterForm::RegisterForm(QObject *parent)
    : AuthForm(parent), m_name(new FormField(this)), m_email(new FormField(this)), m_password(new FormField(this)),
      m_confirmation(new FormField(this))
{
}

void RegisterForm::createAccount()
{
    using namespace AuthValidation;
    // Every field shows its message at once rather than one per attempt.
    bool valid = m_name->check(validateName(m_name->text()));
    // The order matters: each check comes before "&& valid", so a failure earlier does not
    // short-circuit the later checks.
    valid = m_email->check(validateEmail(m_email->text())) && valid;
    valid = m_password->check(validateNewPassword(m_password->text())) && valid;
    // The password is compared untrimmed, exactly as typed, so a trailing space makes the two
    // differ.
    valid = m_confirmation->check(validateConfirmation(m_password->text(), m_confirmation->text())) && valid;
    if (!valid)
        return;
    AuthStore *auth = store();
    // The address and name are sent trimmed; the password is sent as typed.
    const QString email = m_email->trimmed();
    const QString name = m_name->trimmed();
    const QString password = m_password->text();
    attempt<std::optional<PendingVerification>>(
        [=] { return auth->registerAccount(email, name, password); },
        [this](std::optional<PendingVerification> pending) {
            // A pending result carries the address to confirm and possibly a development code,
            // passed on as an empty string when absent; an empty optional means no confirmation is
            // needed.
            if (pending)
                Q_EMIT verificationNeeded(pending->email, pending->devCode.value_or(QString()));
            else
                Q_EMIT signedIn();
        });
}
