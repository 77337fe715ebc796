// SPDX-License-Identifier: GPL-3.0-or-later
#include "verify_email_form.h"

#include "account/auth_store.h"
#include "context/auth_validation.h"

VerifyEmailForm::VerifyEmailForm(QObject *parent) : AuthForm(parent), m_code(new FormField(this))
{
    // One-second ticks drive the resend cooldown.
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &VerifyEmailForm::tick);
    // canResend is announced again whenever busy flips, so bindings on it re-read its value.
    connect(this, &AuthForm::busyChanged, this, &VerifyEmailForm::canResendChanged);
}

void VerifyEmailForm::setEmail(const QString &email)
{
    if (email == m_email)
        return;
    m_email = email;
    Q_EMIT emailChanged();
}

void VerifyEmailForm::setDevCode(const QString &code)
{
    if (code == m_devCode)
        return;
    m_devCode = code;
    Q_EMIT devCodeChanged();
}

QString VerifyEmailForm::developmentNoticeText() const
{
    return m_devCode.isEmpty() ? QString() : developmentNotice(m_devCode);
}

QString VerifyEmailForm::subtitle() const
{
    return QStringLiteral("We sent a 6-digit code to %1. Enter it to confirm your address.").arg(m_email);
}

QString VerifyEmailForm::resendLabel() const
{
    if (m_cooldown == 0)
        return QStringLiteral("Send a new code");
    // With 5 seconds left this reads "Send a new code in 5s".
    return QStringLiteral("Send a new code in %1s").arg(m_cooldown);
}

void VerifyEmailForm::open()
{
    // Prefills any development code and starts a fresh cooldown, so resending is held back right
    // after a code was sent.
    m_code->setText(m_devCode);
    startCooldown();
}

void VerifyEmailForm::startCooldown()
{
    // Stopping first restarts the one-second interval, so the first tick after a restart comes a
    // full second later.
    m_timer.stop();
    setCooldown(kCooldownSeconds);
    m_timer.start();
}

void VerifyEmailForm::tick()
{
    // Stops at 1 rather than counting below it: starting from 3, the ticks give 2, then 1, then 0,
    // and the timer stops.
    if (m_cooldown <= 1) {
        m_timer.stop();
        setCooldown(0);
        return;
    }
    setCooldown(m_cooldown - 1);
}

void VerifyEmailForm::setCooldown(int seconds)
{
    if (seconds == m_cooldown)
        return;
    // canResend is compared across the change, so its signal fires only when the answer flips,
    // such as going from 1 to 0, not on every second.
    const bool could = canResend();
    m_cooldown = seconds;
    Q_EMIT cooldownChanged();
    if (canResend() != could)
        Q_EMIT canResendChanged();
}

void VerifyEmailForm::setNotice(const QString &notice)
{
    if (notice == m_notice)
        return;
    m_notice = notice;
    Q_EMIT noticeChanged();
}

void VerifyEmailForm::clearMessages()
{
    AuthForm::clearMessages();
    // Also clears the "new code sent" notice along with the inherited messages.
    setNotice({});
}

void VerifyEmailForm::verify()
{
    // Stops, with the field's message shown, unless the trimmed code has six characters.
    if (!m_code->check(AuthValidation::validateEmailCode(m_code->text())))
        return;
    AuthStore *auth = store();
    // The address is copied, so a later change to m_email does not affect this request.
    const QString email = m_email;
    const QString code = m_code->trimmed();
    attempt([=] { return auth->verifyEmail(email, code); }, [this] { Q_EMIT signedIn(); });
}

void VerifyEmailForm::resend()
{
    // Checked here as well, since a call can arrive while the cooldown still runs.
    if (!canResend())
        return;
    AuthStore *auth = store();
    const QString email = m_email;
    attempt<std::optional<QString>>([=] { return auth->resendCode(email); },
                                    [this](std::optional<QString> code) {
                                        setNotice(QStringLiteral("We sent a new code to %1.").arg(m_email));
                                        // A reply without a code clears both the development code
                                        // and the prefilled field.
                                        setDevCode(code.value_or(QString()));
                                        m_code->setText(m_devCode);
                                        startCooldown();
                                    });
}
