// SPDX-License-Identifier: GPL-3.0-or-later
#include "forgot_password_form.h"

#include "account/auth_store.h"
#include "context/auth_validation.h"

ForgotPasswordForm::ForgotPasswordForm(QObject *parent)
    : AuthForm(parent), m_email(new FormField(this)), m_code(new FormField(this)), m_newPassword(new FormField(this))
{
}

void ForgotPasswordForm::setStartEmail(const QString &email)
{
    if (email == m_startEmail)
        return;
    m_startEmail = email;
    Q_EMIT startEmailChanged();
}

ForgotPasswordForm::Step ForgotPasswordForm::step() const
{
    // Done outranks codeSent, so the step stays DoneStep after a reset succeeds even if codeSent
    // changes later.
    if (m_done)
        return DoneStep;
    return m_codeSent ? CodeStep : EmailStep;
}

namespace {

struct StepTexts
{
    const char16_t *title;
    const char16_t *subtitle;
};

// By step: e-mail, code, done.
constexpr StepTexts kStepTexts[] = {
    {u"Forgot password?", u"Enter your email and we\u2019ll send you a reset code."},
    {u"Enter your code", u"Check your email for the 8-character code, then choose a new password."},
    {u"Password updated", u"You can now sign in with your new password."},
};

} // namespace

QString ForgotPasswordForm::title() const
{
    // The Step values 0, 1 and 2 index kStepTexts directly, so its rows must stay in the order of
    // the enum.
    return QString::fromUtf16(kStepTexts[step()].title);
}

QString ForgotPasswordForm::subtitle() const
{
    return QString::fromUtf16(kStepTexts[step()].subtitle);
}

QString ForgotPasswordForm::developmentNoticeText() const
{
    // The notice exists only while sendCode has received a code back from the service.
    return m_devCode.isEmpty() ? QString() : developmentNotice(m_devCode);
}

void ForgotPasswordForm::open()
{
    // Overwrites whatever the e-mail field held with the start address.
    m_email->setText(m_startEmail);
}

void ForgotPasswordForm::sendCode()
{
    // Stops, with the field's message shown, when the address fails validation.
    if (!m_email->check(AuthValidation::validateEmail(m_email->text())))
        return;
    AuthStore *auth = store();
    // The address is copied trimmed, so the request uses the text as it was when the code was
    // asked for.
    const QString email = m_email->trimmed();
    attempt<std::optional<QString>>([=] { return auth->forgotPassword(email); },
                                    [this](std::optional<QString> code) {
                                        // A reply without a code empties m_devCode, which clears
                                        // any notice left from an earlier send.
                                        m_devCode = code.value_or(QString());
                                        Q_EMIT devCodeChanged();
                                        if (code)
                                            m_code->setText(*code);
                                        setCodeSent(true);
                                    });
}

void ForgotPasswordForm::updatePassword()
{
    bool valid = m_code->check(AuthValidation::validateResetCode(m_code->text()));
    // The check runs before "&& valid", so both fields show their messages in one pass instead of
    // stopping at the first failure.
    valid = m_newPassword->check(AuthValidation::validateNewPassword(m_newPassword->text())) && valid;
    if (!valid)
        return;
    AuthStore *auth = store();
    const QString email = m_email->trimmed();
    const QString code = m_code->trimmed();
    const QString password = m_newPassword->text();
    attempt([=] { return auth->resetPassword(email, code, password); }, [this] {
        // Only a successful reset moves the form to the done step.
        m_done = true;
        Q_EMIT stepChanged();
    });
}

void ForgotPasswordForm::useDifferentEmail()
{
    // Ignored while a request runs, so the step cannot change under a pending reply.
    if (busy())
        return;
    // Clears the error so the first step opens without a stale message.
    setError({});
    setCodeSent(false);
}

void ForgotPasswordForm::setCodeSent(bool sent)
{
    if (sent == m_codeSent)
        return;
    m_codeSent = sent;
    Q_EMIT stepChanged();
}
