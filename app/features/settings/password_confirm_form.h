// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "context/auth_form.h"
#include "context/form_field.h"

// A dialog whose one field is the account's password and whose one action the service checks
// it for: deleting the account, or turning biometric sign-in on.
class PasswordConfirmForm : public AuthForm
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FormField *password READ password CONSTANT)
    Q_PROPERTY(Purpose purpose READ purpose WRITE setPurpose NOTIFY purposeChanged)

public:
    enum Purpose { DeleteAccount, BiometricSignIn };
    Q_ENUM(Purpose)

    explicit PasswordConfirmForm(QObject *parent = nullptr);

    [[nodiscard]] FormField *password() const { return m_password; }
    [[nodiscard]] Purpose purpose() const { return m_purpose; }
    void setPurpose(Purpose purpose);

    Q_INVOKABLE void reset();
    Q_INVOKABLE void submit();

Q_SIGNALS:
    void purposeChanged();
    void done();

private:
    FormField *m_password;
    Purpose m_purpose = DeleteAccount;
};
