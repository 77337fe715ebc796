// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_field.h"

void FormField::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    Q_EMIT textChanged();
    // Any real edit clears the error; setting the same text keeps it, because of the early return
    // above.
    setError({});
}

void FormField::setError(const QString &error)
{
    if (error == m_error)
        return;
    m_error = error;
    Q_EMIT errorChanged();
}

bool FormField::check(const QString &message)
{
    setError(message);
    // An empty message both clears the error and counts as a pass.
    return message.isEmpty();
}
