// SPDX-License-Identifier: GPL-3.0-or-later
#include "password_confirm_form.h"

#include "account/auth_store.h"
#include "app_services/app_services.h"
#include "context/auth_validation.h"
#include "context/app_context.h"

#include <QQmlEngine>

PasswordConfirmForm::PasswordConfirmForm(QObject *parent) : AuthForm(parent), m_password(new FormField(this)) {}

void PasswordConfirmForm::setPurpose(Purpose purpose)
{
    // Setting the same purpose again emits nothing.
    if (purpose == m_purpose)
        return;
    m_purpose = purpose;
    Q_EMIT purposeChanged();
}

void PasswordConfirmForm::reset()
{
    m_password->setText({});
    m_password->setError({});
    setError({});
}

void PasswordConfirmForm::submit()
{
    // A password that fails local validation stops here, with the field's message, and nothing is
    // sent.
    if (!m_password->check(AuthValidation::validatePassword(m_password->text())))
        return;
    const QString password = m_password->text();
    // Turning on biometric sign-in goes through the auth store; the done signal follows its
    // success.
    if (m_purpose == BiometricSignIn) {
        AuthStore *auth = store();
        attempt([=] { return auth->enableBiometric(password); }, [this] { Q_EMIT done(); });
        return;
    }
    // Deleting goes through the wiring, which also empties the local ledger.
    AppContext *context = AppContext::of(qmlEngine(this));
    // Without a context the delete request is not sent and nothing is reported.
    if (!context)
        return;
    // The services pointer is captured for the task, so it must stay alive until the call
    // finishes.
    AppServices *services = &context->services();
    attempt([=] { return services->deleteAccount(password); }, [this] { Q_EMIT done(); });
}
