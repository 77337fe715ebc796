// SPDX-License-Identifier: GPL-3.0-or-later
#include "login_form.h"

#include "account/auth_store.h"
#include "context/auth_validation.h"
#include "context/account_session.h"

LoginForm::LoginForm(QObject *parent)
    : AuthForm(parent), m_email(new FormField(this)), m_password(new FormField(this))
{
    // showSessionEnded is false whenever there is an error, so it is re-evaluated every time the
    // error changes.
    connect(this, &AuthForm::errorChanged, this, &LoginForm::showSessionEndedChanged);
    connect(this, &AuthForm::sessionChanged, this, [this] {
        // Each new session is watched too, since its expiry flag feeds showSessionEnded.
        if (session())
            connect(session(), &AccountSession::changed, this, &LoginForm::showSessionEndedChanged);
        Q_EMIT showSessionEndedChanged();
    });
}

bool LoginForm::showSessionEnded() const
{
    return session() && session()->sessionExpired() && error().isEmpty();
}

void LoginForm::open()
{
    // Starts the check without waiting for it; the button appears later if the device can verify.
    auto running = offerBiometric();
    Q_UNUSED(running);
}

QCoro::Task<> LoginForm::offerBiometric()
{
    AuthStore *auth = store();
    // Nothing is offered without a store or without stored biometric sign-in.
    if (!auth || !auth->biometricLogin())
        co_return;
    // The form can be destroyed while the device check is awaited, so the guard is tested before
    // touching it.
    const QPointer<LoginForm> self(this);
    const bool available = co_await auth->biometricsAvailable();
    if (self && available)
        setShowBiometric(true);
}

void LoginForm::signIn()
{
    const bool emailOk = m_email->check(AuthValidation::validateEmail(m_email->text()));
    const bool passwordOk = m_password->check(AuthValidation::validatePassword(m_password->text()));
    // Both checks have already run, so both fields show their messages together.
    if (!emailOk || !passwordOk)
        return;
    AuthStore *auth = store();
    const QString email = m_email->trimmed();
    const QString password = m_password->text();
    attempt([=] { return auth->login(email, password); }, [this] { Q_EMIT signedIn(); },
            [this, email](const ApiException &e) {
                // Only an error asking for an e-mail code is claimed here; it passes the trimmed
                // address and any development code on, with an absent code sent as an empty
                // string.
                if (!e.needsEmailCode())
                    return false;
                Q_EMIT verificationNeeded(email, e.devCode().value_or(QString()));
                return true;
            });
}

void LoginForm::signInWithBiometric()
{
    AuthStore *auth = store();
    attempt([=] { return auth->loginWithBiometric(); }, [this] { Q_EMIT signedIn(); },
            [this, auth](const ApiException &e) {
                // Shows the message itself, then re-reads biometricLogin, since the failed attempt
                // may have cleared the stored record.
                setError(e.message());
                // A record the service no longer accepts is gone: so is the button.
                if (!auth->biometricLogin())
                    setShowBiometric(false);
                return true;
            });
}

void LoginForm::setShowBiometric(bool show)
{
    if (show == m_showBiometric)
        return;
    m_showBiometric = show;
    Q_EMIT showBiometricChanged();
}
