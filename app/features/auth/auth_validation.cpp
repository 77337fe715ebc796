// SPDX-License-Identifier: GPL-3.0-or-later
#include "auth_validation.h"

#include <QRegularExpression>

namespace AuthValidation {

QString validateEmail(const QString &text)
{
    // Unicode blanks count as blanks, as they would for the person typing.
    static const QRegularExpression pattern(QStringLiteral(R"(^[^@\s]+@[^@\s]+\.[^@\s]+$)"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    const QString email = text.trimmed();
    if (email.isEmpty())
        return QStringLiteral("Enter your email");
    if (!pattern.match(email).hasMatch())
        return QStringLiteral("Enter a valid email address");
    return {};
}

QString validateNewPassword(const QString &text)
{
    // Counts the UTF-16 code units of the untrimmed text, so spaces count toward the eight.
    return text.size() < 8 ? QStringLiteral("Use at least 8 characters") : QString();
}

QString validatePassword(const QString &text)
{
    // Not trimmed: only an empty string is refused here.
    return text.isEmpty() ? QStringLiteral("Enter your password") : QString();
}

QString validateName(const QString &text)
{
    return text.trimmed().isEmpty() ? QStringLiteral("Enter your name") : QString();
}

QString validateConfirmation(const QString &password, const QString &confirmation)
{
    return password != confirmation ? QStringLiteral("Passwords do not match") : QString();
}

QString validateEmailCode(const QString &text)
{
    // Only the trimmed length is checked, and it must be exactly six.
    return text.trimmed().size() != 6 ? QStringLiteral("Enter the 6-digit code") : QString();
}

QString validateResetCode(const QString &text)
{
    // Trimmed codes shorter than eight are refused; longer ones pass.
    return text.trimmed().size() < 8 ? QStringLiteral("Enter the 8-character code") : QString();
}

} // namespace AuthValidation
