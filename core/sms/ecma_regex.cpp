// SPDX-License-Identifier: GPL-3.0-or-later
#include "sms/ecma_regex.h"

namespace EcmaRegex {

namespace {

// Class members without brackets, so they can be spliced into an existing class or wrapped in a
// new one; the list matches isSpace in the header.
constexpr QStringView kSpaceMembers =
    u"\\t\\n\\x{0B}\\f\\r \\x{A0}\\x{1680}\\x{2000}-\\x{200A}\\x{2028}\\x{2029}\\x{202F}\\x{205F}\\x{3000}\\x{FEFF}";

} // namespace

QString translate(QStringView pattern)
{
    QString out;
    out.reserve(pattern.size() + 64);
    bool inClass = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        // An escape is copied as a pair, so "\[" and "\]" never open or close a class and "\\s"
        // stays an escaped backslash followed by s; a trailing lone backslash falls through and is
        // copied as it is.
        if (c == u'\\' && i + 1 < pattern.size()) {
            const QChar next = pattern.at(++i);
            if (next == u's') {
                // Inside a class the members are added in place, as in "[\s,]"; outside, "\s+"
                // becomes "[...]+" so the quantifier covers the whole class.
                if (inClass)
                    out += kSpaceMembers;
                else
                    out += u'[' + kSpaceMembers.toString() + u']';
            } else {
                out += c;
                out += next;
            }
            continue;
        }
        // A second "[" inside a class is plain text; the first unescaped "]" ends the class.
        if (c == u'[' && !inClass)
            inClass = true;
        else if (c == u']' && inClass)
            inClass = false;
        out += c;
    }
    return out;
}

QRegularExpression compile(QStringView pattern, bool caseInsensitive)
{
    QRegularExpression re(translate(pattern), caseInsensitive ? QRegularExpression::CaseInsensitiveOption
                                                              : QRegularExpression::NoPatternOption);
    re.optimize();
    return re;
}

QString caselessSubject(const QString &text)
{
    QString out = text;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const char16_t c = out.at(i).unicode();
        // The Kelvin sign and long s become U+FFFD one unit for one, so a caseless k or s cannot
        // match them and offsets stay valid.
        if (c == 0x212A || c == 0x017F)
            out[i] = QChar(0xFFFD);
    }
    return out;
}

QString repaired(const QString &text)
{
    QString out = text;
    const qsizetype n = out.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = out.at(i);
        // A valid pair is skipped whole; a high surrogate without a low one after it, or a low one
        // on its own, is replaced.
        if (c.isHighSurrogate() && i + 1 < n && out.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            out[i] = QChar(QChar::ReplacementCharacter);
    }
    return out;
}

QString simplified(QStringView text)
{
    QString out;
    out.reserve(text.size());
    // A space is written only before the next non-space character and only once output exists, so
    // "  a \t b  " becomes "a b".
    bool gap = false;
    for (const QChar c : text) {
        if (isSpace(c.unicode())) {
            gap = true;
            continue;
        }
        if (gap && !out.isEmpty())
            out += u' ';
        gap = false;
        out += c;
    }
    return out;
}

QStringView trimmed(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // The result is a view into `text`, so `text` must outlive it; all-space input gives an empty
    // view.
    while (begin < end && isSpace(text.at(begin).unicode()))
        ++begin;
    while (end > begin && isSpace(text.at(end - 1).unicode()))
        --end;
    return text.sliced(begin, end - begin);
}

} // namespace EcmaRegex
