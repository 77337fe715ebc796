// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "context/auth_form.h"
#include "context/form_field.h"
#include "records/record_limits.h"

#include <QTimer>

// Confirming an address with the six-digit code mailed to it. A new code can be asked for once
// the cool-down, which starts as the screen opens and again after each code sent, has run out.
class VerifyEmailForm : public AuthForm
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    // The code a development service handed out; empty when codes are mailed.
    Q_PROPERTY(QString devCode READ devCode WRITE setDevCode NOTIFY devCodeChanged)
    Q_PROPERTY(QString developmentNotice READ developmentNoticeText NOTIFY devCodeChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY emailChanged)
    Q_PROPERTY(FormField *code READ code CONSTANT)
    Q_PROPERTY(int codeLength READ codeLength CONSTANT)
    Q_PROPERTY(QString notice READ notice NOTIFY noticeChanged)
    Q_PROPERTY(int cooldown READ cooldown NOTIFY cooldownChanged)
    Q_PROPERTY(bool canResend READ canResend NOTIFY canResendChanged)
    Q_PROPERTY(QString resendLabel READ resendLabel NOTIFY cooldownChanged)

public:
    static constexpr int kCooldownSeconds = 30;

    explicit VerifyEmailForm(QObject *parent = nullptr);

    [[nodiscard]] const QString &email() const { return m_email; }
    void setEmail(const QString &email);
    [[nodiscard]] const QString &devCode() const { return m_devCode; }
    void setDevCode(const QString &code);
    [[nodiscard]] QString developmentNoticeText() const;
    [[nodiscard]] QString subtitle() const;
    [[nodiscard]] FormField *code() const { return m_code; }
    [[nodiscard]] static constexpr int codeLength() { return RecordLimits::emailCodeLength; }
    [[nodiscard]] const QString &notice() const { return m_notice; }
    [[nodiscard]] int cooldown() const { return m_cooldown; }
    [[nodiscard]] bool canResend() const { return !busy() && m_cooldown == 0; }
    [[nodiscard]] QString resendLabel() const;
    [[nodiscard]] bool ticking() const { return m_timer.isActive(); }

    // Fills in the development code and starts the cool-down.
    void open() override;
    // One second of the cool-down.
    void tick();

    Q_INVOKABLE void verify();
    Q_INVOKABLE void resend();

Q_SIGNALS:
    void emailChanged();
    void devCodeChanged();
    void noticeChanged();
    void cooldownChanged();
    void canResendChanged();
    void signedIn();

protected:
    void clearMessages() override;

private:
    void startCooldown();
    void setCooldown(int seconds);
    void setNotice(const QString &notice);

    QString m_email;
    QString m_devCode;
    FormField *m_code;
    QString m_notice;
    int m_cooldown = kCooldownSeconds;
    QTimer m_timer;
};
