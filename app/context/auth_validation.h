// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The field rules of the sign-in screens. Each yields the message to show under the field, or
// an empty text when the input is acceptable.
namespace AuthValidation {

// The trimmed text must look like an address: no blanks, one "@", a dot after it.
[[nodiscard]] QString validateEmail(const QString &text);
// A password being chosen: at least RecordLimits::passwordMin characters, blanks included.
[[nodiscard]] QString validateNewPassword(const QString &text);
// A password being entered: anything but nothing.
[[nodiscard]] QString validatePassword(const QString &text);
[[nodiscard]] QString validateName(const QString &text);
// The confirmation must repeat the password exactly.
[[nodiscard]] QString validateConfirmation(const QString &password, const QString &confirmation);
// The code that confirms an address: RecordLimits::emailCodeLength characters once trimmed.
[[nodiscard]] QString validateEmailCode(const QString &text);
// The code that resets a password: at least RecordLimits::resetCodeLength characters once trimmed.
[[nodiscard]] QString validateResetCode(const QString &text);

} // namespace AuthValidation
