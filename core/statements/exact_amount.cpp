// SPDX-License-Identifier: GPL-3.0-or-later
#include "statements/exact_amount.h"

#include <cstdlib>

namespace {

// Eighteen significant digits stay below the qint64 limit of about 9.22e18, so `units` never
// overflows and the cast to qint64 is exact.
constexpr int kMaxDigits = 18;
// The largest whole amount a record may hold, as for amounts typed by hand.
constexpr qint64 kMaxWholeAmount = 999'999'999'999;

// 10^n for the 0 to 18 decimals an amount may have.
constexpr qint64 pow10(int n)
{
    // 10^18 is the largest power of ten a qint64 holds.
    qint64 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isMinus(QChar c)
{
    return c == u'-' || c == u'\u2212';
}

// Blanks and apostrophes only ever group digits ("1 234,50", "1'234.50").
bool isGroupingOnly(QChar c)
{
    return c == u' ' || c == u'\u00A0' || c == u'\u202F' || c == u'\u2009' || c == u'\'' || c == u'\u2019';
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// What may stand around the number: a sign, blanks, currency symbols, a currency code
// before or after it ("EUR 12.50"), and "CR" or "DR" after it.
class Surroundings
{
public:
    // Set only through takeSign; it is false when no sign was seen.
    bool negative = false;

    // Moves `b` past what leads the number; false when something else is there.
    bool skipLeading(QStringView t, qsizetype &b, qsizetype e)
    {
        // This stops at the first character that belongs to the number. A run of two or three
        // ASCII letters counts as a currency code, so "EUR 12.50" skips "EUR" and the blank. One
        // letter, or four or more, refuses the text.
        while (b < e) {
            const QChar c = t[b];
            if (c.isSpace() || c.category() == QChar::Symbol_Currency) {
                ++b;
            } else if (isMinus(c) || c == u'+') {
                if (!takeSign(isMinus(c)))
                    return false;
                ++b;
            } else if (isAsciiLetter(c)) {
                qsizetype k = b;
                while (k < e && isAsciiLetter(t[k]))
                    ++k;
                if (k - b < 2 || k - b > 3)
                    return false;
                // A dot right after the letters is swallowed too, so it never reaches the number
                // as a separator.
                b = k < e && t[k] == u'.' ? k + 1 : k;
            } else {
                return true;
            }
        }
        return true;
    }

    // Moves `e` back before what trails the number.
    bool skipTrailing(QStringView t, qsizetype b, qsizetype &e)
    {
        // Trailing "CR" makes the amount positive and "DR" negative, and each counts as the
        // amount's one sign. Any other letter run must be exactly three letters long. For example,
        // "45.00 DR" is negative, and in "12,50-" the trailing minus gives the sign.
        while (e > b) {
            const QChar c = t[e - 1];
            if (c.isSpace() || c.category() == QChar::Symbol_Currency) {
                --e;
            } else if (isMinus(c) || c == u'+') {
                if (!takeSign(isMinus(c)))
                    return false;
                --e;
            } else if (isAsciiLetter(c)) {
                qsizetype k = e;
                while (k > b && isAsciiLetter(t[k - 1]))
                    --k;
                const QString word = t.sliced(k, e - k).toString().toUpper();
                if (word == u"CR" || word == u"DR") {
                    if (!takeSign(word == u"DR"))
                        return false;
                } else if (word.size() != 3) {
                    return false;
                }
                e = k;
            } else {
                return true;
            }
        }
        return true;
    }

    // An amount has at most one sign. "(-12.50)" and "-12.50 CR" fail, because the brackets or the
    // first sign have already taken it.
    bool takeSign(bool minus)
    {
        if (m_signed)
            return false;
        m_signed = true;
        negative = minus;
        return true;
    }

private:
    bool m_signed = false;
};

// Where the decimal mark stands in `number`, -1 when there is none; false when the
// separators cannot be read one way.
bool findDecimalMark(QStringView number, AmountStyle style, qsizetype &decimalAt)
{
    // When both separators occur, the later one is the decimal mark. In "1.234,50" the last point
    // is at 1 and the last comma at 5, so decimalAt is 5. The comma must occur once, and grouping
    // must be allowed.
    decimalAt = -1;
    const qsizetype points = number.count(u'.');
    const qsizetype commas = number.count(u',');
    if (points > 0 && commas > 0) {
        // The later one is the decimal mark, and it stands once: "1.234,50", "1,234.50".
        decimalAt = std::max(number.lastIndexOf(u'.'), number.lastIndexOf(u','));
        return style.grouping && number.count(number[decimalAt]) == 1;
    }
    if (points + commas == 0)
        return true;
    const QChar sep = points > 0 ? u'.' : u',';
    // Several of one separator are all grouping, so decimalAt stays -1.
    if (points + commas > 1)
        return style.grouping; // "1.234.567" groups
    const qsizetype at = number.indexOf(sep);
    const qsizetype digitsAfter = number.size() - at - 1;
    const DecimalMark mark = sep == u'.' ? DecimalMark::point : DecimalMark::comma;
    // A single separator is decimal unless grouping is allowed and exactly three characters follow
    // it. Then the style's mark decides, and without a mark a point stays decimal: "1,234" reads
    // 1234, while "1.234" reads 1.234.
    bool decimal = true;
    if (style.grouping && digitsAfter == 3)
        decimal = style.mark ? *style.mark == mark : sep == u'.';
    decimalAt = decimal ? at : -1;
    return true;
}

} // namespace

std::optional<ExactAmount> ExactAmount::parse(QStringView text, AmountStyle style)
{
    QStringView t = text.trimmed();
    Surroundings around;
    if (t.size() >= 2 && t.front() == u'(' && t.back() == u')') {
        around.takeSign(true);
        t = t.sliced(1, t.size() - 2);
    }
    qsizetype b = 0;
    qsizetype e = t.size();
    if (!around.skipLeading(t, b, e) || !around.skipTrailing(t, b, e) || b == e)
        return std::nullopt;
    const QStringView number = t.sliced(b, e - b);
    qsizetype decimalAt = -1;
    if (!findDecimalMark(number, style, decimalAt))
        return std::nullopt;

    // `units` collects every digit and skips separators. `scale` counts the digits after the
    // decimal mark.
    quint64 units = 0;
    int significant = 0;
    int scale = 0;
    int groupDigits = 0; // digits since the last grouping separator
    bool grouped = false;
    bool anyDigit = false;
    for (qsizetype i = 0; i < number.size(); ++i) {
        const QChar c = number[i];
        if (isDigit(c)) {
            anyDigit = true;
            ++groupDigits;
            if (decimalAt >= 0 && i > decimalAt)
                ++scale;
            // Leading zeros don't count, so "0000.5" has one significant digit.
            if (significant > 0 || c != u'0')
                ++significant;
            if (significant > kMaxDigits)
                return std::nullopt;
            units = units * 10 + (c.unicode() - u'0');
        } else if (i == decimalAt) {
            // The last group before the decimal mark must hold three digits, so "12,34.50" is
            // refused.
            if (grouped && groupDigits != 3)
                return std::nullopt;
            if (i + 1 == number.size())
                return std::nullopt; // "12." has no decimals
            groupDigits = 0;
        } else if (c == u'.' || c == u',' || isGroupingOnly(c)) {
            // A grouping separator stands between digits, before the decimal mark.
            const bool betweenDigits = i > 0 && isDigit(number[i - 1]) && i + 1 < number.size() && isDigit(number[i + 1]);
            // A grouping separator after the decimal mark, at an end, or next to another separator
            // refuses the text.
            if (!style.grouping || !betweenDigits || (decimalAt >= 0 && i > decimalAt))
                return std::nullopt;
            grouped = true;
            groupDigits = 0;
        } else {
            return std::nullopt;
        }
    }
    // Without a decimal mark, the last group must also hold three digits, so "1 2345" is refused.
    if (!anyDigit || (grouped && decimalAt < 0 && groupDigits != 3))
        return std::nullopt;
    const qint64 value = qint64(units);
    // `units` holds only the magnitude up to here; the sign is applied last.
    return ExactAmount{around.negative ? -value : value, scale};
}

std::optional<ExactAmount> ExactAmount::plus(const ExactAmount &other) const
{
    // Both amounts are rescaled to the larger scale before adding, and any overflow gives none.
    // For example, 1.5 is (15, 1) and 0.25 is (25, 2), which gives 150 + 25 = 175 at scale 2.
    const int scale = std::max(this->scale, other.scale);
    qint64 a = 0;
    qint64 b = 0;
    qint64 sum = 0;
    if (__builtin_mul_overflow(units, pow10(scale - this->scale), &a)
        || __builtin_mul_overflow(other.units, pow10(scale - other.scale), &b) || __builtin_add_overflow(a, b, &sum))
        return std::nullopt;
    return ExactAmount{sum, scale};
}

MinorAmount ExactAmount::toMinor(int digits, const QString &currency) const
{
    if (units == 0)
        return {0, QStringLiteral("Zero amount")};
    qint64 minor = 0;
    // Extra decimals pass only when they are zeros. With 2 digits, 12.500 has divisor 10 and 12500
    // % 10 == 0, which gives 1250. 12.505 is refused.
    if (scale > digits) {
        const qint64 divisor = pow10(scale - digits);
        if (units % divisor != 0)
            return {0, QStringLiteral("More decimals than %1 has").arg(currency)};
        minor = units / divisor;
    } else if (__builtin_mul_overflow(units, pow10(digits - scale), &minor)) {
        return {0, QStringLiteral("Amount too large")};
    }
    // The cap scales with the currency: with 2 digits it is 99,999,999,999,900 minor units.
    if (std::llabs(minor) > kMaxWholeAmount * pow10(digits))
        return {0, QStringLiteral("Amount too large")};
    return {minor, {}};
}

QString ExactAmount::toString() const
{
    // Short digit strings are zero-padded so that a digit stands before the point. Units 5 at
    // scale 3 becomes "0005" and then "0.005".
    QString digits = QString::number(units < 0 ? -units : units);
    if (scale > 0) {
        if (digits.size() <= scale)
            digits.prepend(QString(scale - digits.size() + 1, u'0'));
        digits.insert(digits.size() - scale, u'.');
    }
    return units < 0 ? u'-' + digits : digits;
}
