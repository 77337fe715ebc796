// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "context/auth_form.h"
#include "context/form_field.h"

// The "Your name" dialog: the name is checked here, the dialog closes, and the service's
// refusal arrives afterwards as an error toast rather than a banner.
class NameForm : public AuthForm
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FormField *name READ name CONSTANT)

public:
    explicit NameForm(QObject *parent = nullptr);

    [[nodiscard]] FormField *name() const { return m_name; }

    // Fills the field with the present display name and clears any earlier message.
    Q_INVOKABLE void prefill();
    // False (with the field's message) when the name is blank; otherwise starts the update.
    Q_INVOKABLE bool save();

Q_SIGNALS:
    void saved();
    void failed(const QString &message);

private:
    FormField *m_name;
};
