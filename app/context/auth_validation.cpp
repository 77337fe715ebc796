// SPDX-License-Identifier: GPL-3.0-or-later
#include "auth_validation.h"

#include "records/record_limits.h"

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
    // Counts UTF-16 units of the untrimmed text, so spaces count toward the minimum.
    if (text.size() >= RecordLimits::passwordMin)
        return {};
    return QStringLiteral("Use at least %1 characters").arg(RecordLimits::passwordMin);
}

QString validatePassword(const QString &text)
{
    // Not trimmed, so a password of only spaces passes this check.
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
    // Only the trimmed length is checked; the characters themselves are not tested for being
    // digits.
    if (text.trimmed().size() == RecordLimits::emailCodeLength)
        return {};
    return QStringLiteral("Enter the %1-digit code").arg(RecordLimits::emailCodeLength);
}

QString validateResetCode(const QString &text)
{
    if (text.trimmed().size() >= RecordLimits::resetCodeLength)
        return {};
    // At least, not exactly: a longer trimmed code passes.
    return QStringLiteral("Enter the %1-character code").arg(RecordLimits::resetCodeLength);
}

} // namespace AuthValidation
