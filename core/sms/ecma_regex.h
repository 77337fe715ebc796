// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringView>

// Compiles the regular expressions of the message rules, which are written in the
// ECMAScript dialect, so that PCRE2 gives them the same meaning:
// - \s takes ECMAScript's white space (no-break and other Unicode spaces, U+FEFF; not
//   U+0085), which PCRE2 only half covers without Unicode properties;
// - \d, \w and \b stay ASCII, as in ECMAScript, so Unicode properties stay off;
// - case-insensitive patterns must be matched against caselessSubject(), because PCRE2
//   folds the Kelvin sign into k and the long s into s, and ECMAScript does not.
namespace EcmaRegex {

[[nodiscard]] QRegularExpression compile(QStringView pattern, bool caseInsensitive = false);

// The pattern text with every \s spelled out as an explicit class.
[[nodiscard]] QString translate(QStringView pattern);

// `text` with the characters that PCRE2 alone would fold into ASCII letters replaced by
// U+FFFD, one for one, so that positions still point into `text`.
[[nodiscard]] QString caselessSubject(const QString &text);

// Whether ECMAScript counts the character as white space (\s, String.prototype.trim).
[[nodiscard]] constexpr bool isSpace(char16_t c)
{
    return c == u' ' || (c >= u'\t' && c <= u'\r') || c == 0x00A0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A)
        || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

// `text` with every lone surrogate replaced by U+FFFD: PCRE2 refuses a subject that is
// not valid UTF-16 and would then find no match at all.
[[nodiscard]] QString repaired(const QString &text);

// `text` with every run of ECMAScript white space made one space, and none at either end.
[[nodiscard]] QString simplified(QStringView text);

// `text` without ECMAScript white space at either end.
[[nodiscard]] QStringView trimmed(QStringView text);

} // namespace EcmaRegex
