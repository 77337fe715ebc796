// SPDX-License-Identifier: GPL-3.0-or-later
#include "sms_import/account_suffix.h"

#include "sms/ecma_regex.h"

#include <QRegularExpression>

namespace {

bool isMask(QChar c)
{
    return c == u'x' || c == u'X' || c == u'*';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isWordChar(QChar c)
{
    return isDigit(c) || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
}

// The first match of \b[x*]{2,}(\d{3,6})\b (case-insensitive), found run by run: every
// start inside one run of mask characters ends at the same digits, so the run matches
// when a word boundary lies at least two characters before its end and three to six
// digits follow it, ending a word. Linear, where the pattern would try every start of
// a long run again.
std::optional<QString> maskedDigits(const QString &text)
{
    const qsizetype n = text.size();
    for (qsizetype begin = 0; begin < n;) {
        if (!isMask(text.at(begin))) {
            ++begin;
            continue;
        }
        qsizetype end = begin;
        while (end < n && isMask(text.at(end)))
            ++end;
        bool boundary = false;
        for (qsizetype q = begin; q + 2 <= end && !boundary; ++q) {
            const bool before = q > 0 && isWordChar(text.at(q - 1));
            boundary = before != isWordChar(text.at(q));
        }
        qsizetype digitsEnd = end;
        while (digitsEnd < n && isDigit(text.at(digitsEnd)))
            ++digitsEnd;
        const qsizetype digits = digitsEnd - end;
        if (boundary && digits >= 3 && digits <= 6 && (digitsEnd == n || !isWordChar(text.at(digitsEnd))))
            return text.sliced(end, digits);
        begin = end;
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> accountSuffixOf(const QString &message)
{
    static const QRegularExpression named = EcmaRegex::compile(
        uR"re(\b(?:a/c|acct|account|ac|card)\s*(?:no\.?|number|ending(?:\s+in)?)?\s*[:\-]?\s*[x*#.]*\s*(\d{3,6})\b)re",
        true);
    // Single spaces change no match here and keep the adjacent \s* from trying every
    // split of a long blank stretch.
    const QString text = EcmaRegex::simplified(EcmaRegex::repaired(message));
    if (const QRegularExpressionMatch m = named.match(EcmaRegex::caselessSubject(text)); m.hasMatch())
        return m.captured(1);
    return maskedDigits(text);
}
