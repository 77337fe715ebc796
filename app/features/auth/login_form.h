// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "context/auth_form.h"
#include "context/form_field.h"

// The sign-in screen: e-mail and password, or the stored credentials behind the operating
// system's verification when biometric sign-in is on and the device can do it.
class LoginForm : public AuthForm
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FormField *email READ email CONSTANT)
    Q_PROPERTY(FormField *password READ password CONSTANT)
    Q_PROPERTY(bool showBiometric READ showBiometric NOTIFY showBiometricChanged)
    // The session ended on the service's side and no newer error takes its place.
    Q_PROPERTY(bool showSessionEnded READ showSessionEnded NOTIFY showSessionEndedChanged)

public:
    explicit LoginForm(QObject *parent = nullptr);

    [[nodiscard]] FormField *email() const { return m_email; }
    [[nodiscard]] FormField *password() const { return m_password; }
    [[nodiscard]] bool showBiometric() const { return m_showBiometric; }
    [[nodiscard]] bool showSessionEnded() const;

    // Offers biometric sign-in when it is set up and the device can verify the user.
    void open() override;

    Q_INVOKABLE void signIn();
    Q_INVOKABLE void signInWithBiometric();

Q_SIGNALS:
    void showBiometricChanged();
    void showSessionEndedChanged();
    void signedIn();
    // The account exists but its address is not confirmed yet.
    void verificationNeeded(const QString &email, const QString &devCode);

private:
    QCoro::Task<> offerBiometric();
    void setShowBiometric(bool show);

    FormField *m_email;
    FormField *m_password;
    bool m_showBiometric = false;
};
