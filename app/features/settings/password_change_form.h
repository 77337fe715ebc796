// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "context/auth_form.h"
#include "context/form_field.h"

// The "Change password" dialog. The session signs itself out once the service took the new
// password, and the service ends the sessions of the account's other devices.
class PasswordChangeForm : public AuthForm
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FormField *current READ current CONSTANT)
    Q_PROPERTY(FormField *next READ next CONSTANT)

public:
    explicit PasswordChangeForm(QObject *parent = nullptr);

    [[nodiscard]] FormField *current() const { return m_current; }
    [[nodiscard]] FormField *next() const { return m_next; }

    // Empties both fields and the banner for a new opening of the dialog.
    Q_INVOKABLE void reset();
    Q_INVOKABLE void submit();

Q_SIGNALS:
    void done();

private:
    FormField *m_current;
    FormField *m_next;
};
