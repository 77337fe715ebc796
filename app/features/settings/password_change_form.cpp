// SPDX-License-Identifier: GPL-3.0-or-later
#include "password_change_form.h"

#include "account/auth_store.h"
#include "context/auth_validation.h"

PasswordChangeForm::PasswordChangeForm(QObject *parent)
    : AuthForm(parent), m_current(new FormField(this)), m_next(new FormField(this))
{
}

void PasswordChangeForm::reset()
{
    // Clears text and error in both fields, then the form's own error below.
    for (FormField *field : {m_current, m_next}) {
        field->setText({});
        field->setError({});
    }
    setError({});
}

void PasswordChangeForm::submit()
{
    // The current password is only checked for being empty here; the service judges whether it is
    // right.
    const bool currentOk = m_current->check(
        m_current->text().isEmpty() ? QStringLiteral("Enter your current password") : QString());
    // Both checks run before the test below, so both fields show their messages at once instead of
    // stopping at the first.
    const bool nextOk = m_next->check(AuthValidation::validateNewPassword(m_next->text()));
    if (!currentOk || !nextOk)
        return;
    AuthStore *auth = store();
    const QString current = m_current->text();
    // Both texts are copied now, so later edits to the fields do not change the request.
    const QString next = m_next->text();
    attempt([=] { return auth->changePassword(current, next); }, [this] { Q_EMIT done(); });
}
