// SPDX-License-Identifier: GPL-3.0-or-later
#include "context/auth_validation.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// One row of the rule table: the label printed when the row fails, the validator under test, the
// input given to it, and the message it must return.
struct Case
{
    const char *rule;
    // A std::function lets every AuthValidation validator with the QString(const QString &) shape
    // share this one table.
    std::function<QString(const QString &)> check;
    QString input;
    QString message; // empty: accepted
};

// Several email rows expect the same two messages. Blank or whitespace-only input gets
// kEnterEmail, and malformed input gets kInvalidEmail.
const QString kEnterEmail = QStringLiteral("Enter your email");
const QString kInvalidEmail = QStringLiteral("Enter a valid email address");

} // namespace

// The rows show which rules trim the input. Email, name and both codes ignore surrounding spaces,
// so " ABCD234 " is still seven characters and refused. A new password counts spaces: eight spaces
// pass and "1234567" fails. Password only has to be non-empty, so a single space passes. Inside an
// email, an ordinary or non-breaking space is refused.
TEST(AuthValidation, FieldRules)
{
    using namespace AuthValidation;
    // The reset code accepts both 8 and 10 characters here. The email code must have exactly 6
    // digits: 5 and 7 are both refused.
    const Case cases[] = {
        {"email", validateEmail, QStringLiteral("asha@example.com"), {}},
        {"email", validateEmail, QStringLiteral("  asha@example.com \t"), {}},
        {"email", validateEmail, QString(), kEnterEmail},
        {"email", validateEmail, QStringLiteral("   "), kEnterEmail},
        {"email", validateEmail, QStringLiteral("asha@example"), kInvalidEmail},
        {"email", validateEmail, QStringLiteral("asha.rao@example"), kInvalidEmail},
        {"email", validateEmail, QStringLiteral("asha@@example.com"), kInvalidEmail},
        {"email", validateEmail, QStringLiteral("a@b@c.com"), kInvalidEmail},
        {"email", validateEmail, QStringLiteral("asha rao@example.com"), kInvalidEmail},
        {"email", validateEmail, QStringLiteral("asha\u00A0rao@example.com"), kInvalidEmail},
        {"email", validateEmail, QStringLiteral("@example.com"), kInvalidEmail},
        {"email", validateEmail, QStringLiteral("asha@.com"), kInvalidEmail},
        {"email", validateEmail, QStringLiteral("asha@mail.example.co.in"), {}},
        {"new password", validateNewPassword, QStringLiteral("1234567"), QStringLiteral("Use at least 8 characters")},
        {"new password", validateNewPassword, QStringLiteral("12345678"), {}},
        {"new password", validateNewPassword, QStringLiteral("        "), {}},
        {"new password", validateNewPassword, QStringLiteral(" 123456 "), {}},
        {"password", validatePassword, QString(), QStringLiteral("Enter your password")},
        {"password", validatePassword, QStringLiteral(" "), {}},
        {"name", validateName, QStringLiteral("  "), QStringLiteral("Enter your name")},
        {"name", validateName, QStringLiteral(" Asha "), {}},
        {"email code", validateEmailCode, QStringLiteral(" 123456 "), {}},
        {"email code", validateEmailCode, QStringLiteral("12345"), QStringLiteral("Enter the 6-digit code")},
        {"email code", validateEmailCode, QStringLiteral("1234567"), QStringLiteral("Enter the 6-digit code")},
        {"reset code", validateResetCode, QStringLiteral("ABCD2345"), {}},
        {"reset code", validateResetCode, QStringLiteral("ABCD2345XY"), {}},
        {"reset code", validateResetCode, QStringLiteral(" ABCD234 "), QStringLiteral("Enter the 8-character code")},
    };
    // EXPECT_EQ does not stop the loop, so every row is checked. The rule name and the quoted
    // input identify which row failed.
    for (const Case &c : cases)
        EXPECT_EQ(c.check(c.input), c.message) << c.rule << ": \"" << c.input.toStdString() << '"';
}

// The confirmation is compared as typed. "password1 " with a trailing space does not match
// "password1", even though some other fields trim their input.
TEST(AuthValidation, ConfirmationMustRepeatThePasswordExactly)
{
    EXPECT_EQ(AuthValidation::validateConfirmation(QStringLiteral("password1"), QStringLiteral("password1")), QString());
    EXPECT_EQ(AuthValidation::validateConfirmation(QStringLiteral("password1"), QStringLiteral("password1 ")),
              QStringLiteral("Passwords do not match"));
}
