// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "context/auth_form.h"
#include "context/form_field.h"

// Creating an account: name, e-mail and a password typed twice.
class RegisterForm : public AuthForm
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FormField *name READ name CONSTANT)
    Q_PROPERTY(FormField *email READ email CONSTANT)
    Q_PROPERTY(FormField *password READ password CONSTANT)
    Q_PROPERTY(FormField *confirmation READ confirmation CONSTANT)

public:
    explicit RegisterForm(QObject *parent = nullptr);

    [[nodiscard]] FormField *name() const { return m_name; }
    [[nodiscard]] FormField *email() const { return m_email; }
    [[nodiscard]] FormField *password() const { return m_password; }
    [[nodiscard]] FormField *confirmation() const { return m_confirmation; }

    Q_INVOKABLE void createAccount();

Q_SIGNALS:
    // The service signed the new account in at once.
    void signedIn();
    // The address must be confirmed with the mailed code first.
    void verificationNeeded(const QString &email, const QString &devCode);

private:
    FormField *m_name;
    FormField *m_email;
    FormField *m_password;
    FormField *m_confirmation;
};
