// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "context/auth_form.h"
#include "context/form_field.h"

// Resetting a forgotten password in three steps: the address a code goes to, the code with the
// new password, and the confirmation that it changed.
class ForgotPasswordForm : public AuthForm
{
    Q_OBJECT
    QML_ELEMENT
    // The address the screen opens with.
    Q_PROPERTY(QString startEmail READ startEmail WRITE setStartEmail NOTIFY startEmailChanged)
    Q_PROPERTY(FormField *email READ email CONSTANT)
    Q_PROPERTY(FormField *code READ code CONSTANT)
    Q_PROPERTY(FormField *newPassword READ newPassword CONSTANT)
    Q_PROPERTY(Step step READ step NOTIFY stepChanged)
    Q_PROPERTY(bool codeSent READ codeSent NOTIFY stepChanged)
    Q_PROPERTY(bool done READ done NOTIFY stepChanged)
    Q_PROPERTY(QString title READ title NOTIFY stepChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY stepChanged)
    Q_PROPERTY(QString devCode READ devCode NOTIFY devCodeChanged)
    Q_PROPERTY(QString developmentNotice READ developmentNoticeText NOTIFY devCodeChanged)

public:
    enum Step { EmailStep, CodeStep, DoneStep };
    Q_ENUM(Step)

    explicit ForgotPasswordForm(QObject *parent = nullptr);

    [[nodiscard]] const QString &startEmail() const { return m_startEmail; }
    void setStartEmail(const QString &email);
    [[nodiscard]] FormField *email() const { return m_email; }
    [[nodiscard]] FormField *code() const { return m_code; }
    [[nodiscard]] FormField *newPassword() const { return m_newPassword; }
    [[nodiscard]] Step step() const;
    [[nodiscard]] bool codeSent() const { return m_codeSent; }
    [[nodiscard]] bool done() const { return m_done; }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString subtitle() const;
    [[nodiscard]] const QString &devCode() const { return m_devCode; }
    [[nodiscard]] QString developmentNoticeText() const;

    // Fills in the address the screen opened with.
    void open() override;

    Q_INVOKABLE void sendCode();
    Q_INVOKABLE void updatePassword();
    // Back to the first step, for another address.
    Q_INVOKABLE void useDifferentEmail();

Q_SIGNALS:
    void startEmailChanged();
    void stepChanged();
    void devCodeChanged();

private:
    void setCodeSent(bool sent);

    QString m_startEmail;
    FormField *m_email;
    FormField *m_code;
    FormField *m_newPassword;
    bool m_codeSent = false;
    bool m_done = false;
    QString m_devCode;
};
