// SPDX-License-Identifier: GPL-3.0-or-later
#include "money/money.h"

#include "money/currencies.h"
#include "util/rounding.h"

#include <QLatin1String>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <span>

namespace {

// Powers of ten up to 10^19, the largest that fits in quint64.
constexpr std::array<quint64, 20> kPow10 = [] {
    // Built at compile time: entry i is 10^i, so kPow10[digits] turns major units into minor ones
    // and kPow10[count] is the divisor in dropDigits and appendDecimal; 10^19 still fits below
    // 2^64.
    std::array<quint64, 20> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

// parseAmount rejects a thirteenth whole digit, so a parsed whole part is at most 999,999,999,999,
// the same bound kMaxWholeAmount puts on expression results.
constexpr int kMaxWholeDigits = 12;
constexpr qint64 kMaxWholeAmount = 999'999'999'999;
// format writes this sign for negatives, and ExpressionCursor reads it as '-'.
constexpr char16_t kMinusSign = u'\u2212';

struct CompactScale
{
    int exponent;
    const char *suffix;
};

// compactScale divides by 10^exponent and appends the suffix, choosing the largest exponent that
// is at most the whole-digit count minus one.
constexpr CompactScale kIndianScales[] = {{3, "K"}, {5, "L"}, {7, "Cr"}, {10, "KCr"}, {12, "LCr"}};
constexpr CompactScale kWesternScales[] = {{3, "K"}, {6, "M"}, {9, "B"}, {12, "T"}};

[[nodiscard]] bool usesIndianNumbering(const CurrencyInfo &currency)
{
    // An exact locale match; any other locale gets western grouping and scales.
    return currency.locale == u"en_IN";
}

// Unsigned so that the magnitude of the most negative amount is representable.
[[nodiscard]] quint64 magnitude(qint64 value)
{
    // For the most negative qint64, 0 minus 2^63 wraps in unsigned arithmetic to exactly 2^63,
    // which negating the signed value could not give.
    return value < 0 ? quint64(0) - static_cast<quint64>(value) : static_cast<quint64>(value);
}

[[nodiscard]] int digitCount(quint64 value)
{
    // Zero counts as one digit; 1234 gives 4.
    int count = 1;
    while (value >= 10) {
        value /= 10;
        ++count;
    }
    return count;
}

[[nodiscard]] bool isAsciiDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// White space as text fields and pasted text bring it (Unicode White_Space plus the BOM).
[[nodiscard]] bool isBlank(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x09 && u <= 0x0D) || u == 0x20 || u == 0x85 || u == 0xA0 || u == 0x1680
        || (u >= 0x2000 && u <= 0x200A) || u == 0x2028 || u == 0x2029 || u == 0x202F
        || u == 0x205F || u == 0x3000 || u == 0xFEFF;
}

// Writes the decimal digits of value at the end of buffer and returns where they start.
int writeDigits(std::array<char, 20> &buffer, quint64 value)
{
    // The do/while writes "0" for zero; 20 places hold the 20 digits of the largest quint64.
    int pos = int(buffer.size());
    do {
        buffer[--pos] = char('0' + value % 10);
        value /= 10;
    } while (value != 0);
    return pos;
}

// Appends the decimal digits of value, zero-padded on the left to at least minWidth.
void appendDigits(QString &out, quint64 value, int minWidth = 1)
{
    std::array<char, 20> buffer;
    const int pos = writeDigits(buffer, value);
    const int count = int(buffer.size()) - pos;
    // Pads with zeros on the left: value 5 with minWidth 2 gives "05", which keeps 1205 minor
    // units as "12.05".
    for (int width = count; width < minWidth; ++width)
        out += u'0';
    out += QLatin1String(buffer.data() + pos, count);
}

// Indian grouping keeps the last three digits together and then pairs (12,34,567);
// the western one uses threes throughout (1,234,567).
void appendGrouped(QString &out, quint64 value, bool indian)
{
    std::array<char, 20> buffer;
    const int start = writeDigits(buffer, value);
    const int end = int(buffer.size());
    for (int i = start; i < end; ++i) {
        out += QLatin1Char(buffer[i]);
        const int remaining = end - i - 1;
        // Trace 1234567: Indian puts commas after '2' (5 left, 5-3 even) and '4' (3 left), giving
        // 12,34,567; western puts them after '1' (6 left) and '4', giving 1,234,567.
        const bool boundary = indian ? remaining == 3 || (remaining > 3 && (remaining - 3) % 2 == 0)
                                     : remaining > 0 && remaining % 3 == 0;
        if (boundary)
            out += u',';
    }
}

// An exact decimal: mantissa × 10^exponent major units.
struct Decimal
{
    quint64 mantissa;
    int exponent;
};

// Removes the last `count` digits, rounding halves away from zero (the sign is kept apart).
void dropDigits(Decimal &value, int count)
{
    if (count <= 0)
        return;
    // The exponent rises by the digits removed, so mantissa times 10^exponent stays the same value
    // up to rounding.
    value.exponent += count;
    if (count >= int(kPow10.size())) {
        value.mantissa = 0; // every quint64 is below half of 10^20
        return;
    }
    const quint64 divisor = kPow10[count];
    const quint64 remainder = value.mantissa % divisor;
    // Divisor is 10^count with count at least 1, so divisor/2 is exact: 12345 at exponent -2 with
    // count 2 gives 123 (45 < 50), 12350 gives 124.
    value.mantissa = value.mantissa / divisor + (remainder >= divisor / 2 ? 1 : 0);
}

void roundToSignificantDigits(Decimal &value, int significant)
{
    // A negative count (fewer digits than asked) leaves the value alone. Trace 999.60 as 99960 at
    // -2 with 3: dropping 2 gives 1000 at exponent 0.
    dropDigits(value, digitCount(value.mantissa) - significant);
    // 999.5 rounds to 1000: keep the mantissa at the requested width.
    if (digitCount(value.mantissa) > significant) {
        // The carry can only turn 10^s - 1 into 10^s, so this division is exact; 1000 at 0 becomes
        // 100 at 1.
        value.mantissa /= 10;
        ++value.exponent;
    }
}

[[nodiscard]] int integerDigits(const Decimal &value)
{
    // Can be zero or negative for values below one: 0.05 (mantissa 5, exponent -2) gives 1 - 2 =
    // -1.
    return value.mantissa == 0 ? 0 : digitCount(value.mantissa) + value.exponent;
}

// Writes the exact value with trailing fraction zeros removed, but at least minFraction
// fraction digits. The value must not need more than 19 fraction digits.
void appendDecimal(QString &out, Decimal value, int minFraction)
{
    // Without this, a zero mantissa at exponent 3 would print "0000", and at a negative exponent
    // it would show more fraction zeros than minFraction.
    if (value.mantissa == 0)
        value.exponent = 0;
    int fractionDigits = 0;
    quint64 fraction = 0;
    if (value.exponent >= 0) {
        appendDigits(out, value.mantissa);
        for (int i = 0; i < value.exponent; ++i)
            out += u'0';
    } else {
        // Trace mantissa 150 at exponent -2 with minFraction 0: whole part 1, fraction 50, trimmed
        // to 5 with one digit, giving "1.5".
        fractionDigits = -value.exponent;
        const quint64 divisor = kPow10[fractionDigits];
        appendDigits(out, value.mantissa / divisor);
        fraction = value.mantissa % divisor;
        while (fractionDigits > minFraction && fraction % 10 == 0) {
            fraction /= 10;
            --fractionDigits;
        }
    }
    const int shown = std::max(fractionDigits, minFraction);
    if (shown == 0)
        return;
    out += u'.';
    if (fractionDigits > 0)
        appendDigits(out, fraction, fractionDigits);
    for (int i = fractionDigits; i < shown; ++i)
        out += u'0';
}

[[nodiscard]] const CompactScale &compactScale(const CurrencyInfo &currency, int digitsOfWhole)
{
    const std::span<const CompactScale> scales = usesIndianNumbering(currency)
        ? std::span<const CompactScale>(kIndianScales)
        : std::span<const CompactScale>(kWesternScales);
    // Starts at the first scale; compact only calls this with four or more whole digits, so
    // exponent 3 always qualifies.
    const CompactScale *chosen = &scales.front();
    for (const CompactScale &scale : scales) {
        // Seven whole digits (1,234,567) allow exponents up to 6: Indian ends at 5 (L), western at
        // 6 (M).
        if (scale.exponent <= digitsOfWhole - 1)
            chosen = &scale;
    }
    return *chosen;
}

[[nodiscard]] std::optional<qint64> parseAmount(QStringView text, int digits)
{
    enum class Stage { leading, whole, fraction, trailing };
    Stage stage = Stage::leading;
    qint64 whole = 0;
    int wholeDigits = 0;
    qint64 fraction = 0;
    int fractionDigits = 0;
    bool sawPoint = false;
    // Commas are skipped wherever they stand, without checking group positions. Blanks are allowed
    // only before and after the number; any character after a trailing blank rejects the text.
    for (const QChar c : text) {
        if (c == u',')
            continue;
        if (isBlank(c)) {
            if (stage != Stage::leading)
                stage = Stage::trailing;
            continue;
        }
        if (stage == Stage::trailing)
            return std::nullopt; // a blank inside the number
        if (isAsciiDigit(c.unicode())) {
            const int digit = c.unicode() - u'0';
            if (!sawPoint) {
                if (++wholeDigits > kMaxWholeDigits)
                    return std::nullopt;
                whole = whole * 10 + digit;
                stage = Stage::whole;
            } else {
                if (++fractionDigits > digits)
                    return std::nullopt;
                fraction = fraction * 10 + digit;
                stage = Stage::fraction;
            }
        } else if (c == u'.' && stage == Stage::whole && digits > 0) {
            sawPoint = true;
            stage = Stage::fraction;
        } else {
            return std::nullopt;
        }
    }
    // Rejects empty or blank-only text and "5." with no digit after the point.
    if (wholeDigits == 0 || (sawPoint && fractionDigits == 0))
        return std::nullopt;
    // Missing fraction places are filled in: "1,234.5" with 2 digits gives 1234 × 100 + 5 × 10 =
    // 123450.
    const qint64 minor = whole * qint64(kPow10[digits])
        + fraction * qint64(kPow10[digits - fractionDigits]);
    // Zero ("0", "0.00") is not an accepted amount.
    if (minor == 0)
        return std::nullopt;
    return minor;
}

// Reads an amount field's text as normalised for arithmetic: grouping commas and plain
// blanks vanish and the typographic operators become + - * /.
class ExpressionCursor
{
public:
    explicit ExpressionCursor(QStringView text) : m_text(text) {}

    // The next normalised character, or 0 at the end.
    [[nodiscard]] char16_t peek()
    {
        // Only commas and plain U+0020 spaces are skipped; a tab or other blank comes back as
        // itself and fails the expression.
        while (m_pos < m_text.size() && (m_text[m_pos] == u',' || m_text[m_pos] == u' '))
            ++m_pos;
        if (m_pos == m_text.size())
            return 0;
        switch (const char16_t c = m_text[m_pos].unicode()) {
        case u'\u00D7':
        case u'x':
        case u'X':
            return u'*';
        case u'\u00F7':
            return u'/';
        case kMinusSign:
            return u'-';
        default:
            return c;
        }
    }
    // Steps past one raw character, which is the one peek returned only if peek ran first and
    // already skipped the separators; every caller peeks before advancing.
    void advance() { ++m_pos; }

private:
    QStringView m_text;
    qsizetype m_pos = 0;
};

// A number token: digits with an optional fraction, or a point followed by digits.
[[nodiscard]] std::optional<double> readNumber(ExpressionCursor &cursor)
{
    // Digits are collected through the cursor, so "1,234.5" becomes "1234.5"; there is no sign, so
    // a leading '-' gives none.
    QVarLengthArray<char, 32> chars;
    while (isAsciiDigit(cursor.peek())) {
        chars.append(char(cursor.peek()));
        cursor.advance();
    }
    if (cursor.peek() == u'.') {
        chars.append('.');
        cursor.advance();
        const qsizetype before = chars.size();
        while (isAsciiDigit(cursor.peek())) {
            chars.append(char(cursor.peek()));
            cursor.advance();
        }
        // A point with no digits after it ("5.") is no number; ".5" is accepted.
        if (chars.size() == before)
            return std::nullopt;
    }
    if (chars.isEmpty())
        return std::nullopt;
    double value = 0;
    // std::from_chars does not depend on the locale; an out-of-range or non-finite value gives
    // none.
    const auto [end, error] = std::from_chars(chars.data(), chars.data() + chars.size(), value);
    if (error != std::errc() || end != chars.data() + chars.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

[[nodiscard]] bool isOperator(char16_t c)
{
    return c == u'+' || c == u'-' || c == u'*' || c == u'/';
}

// Multiplication and division bind to the current term; the finished terms are added and
// subtracted left to right, all in doubles.
[[nodiscard]] std::optional<double> evaluate(QStringView text)
{
    ExpressionCursor cursor(text);
    std::optional<double> total;
    auto term = readNumber(cursor);
    if (!term)
        return std::nullopt;
    char16_t termSign = u'+';
    // Adds or subtracts the finished term using the sign remembered when that term started, since
    // an operator's sign belongs to the term after it.
    const auto finishTerm = [&] {
        if (!total)
            total = *term;
        else
            total = termSign == u'+' ? *total + *term : *total - *term;
    };
    // peek returns 0 at the end, which ends the loop; any other non-operator character rejects the
    // whole text.
    while (const char16_t op = cursor.peek()) {
        if (!isOperator(op))
            return std::nullopt;
        cursor.advance();
        const auto number = readNumber(cursor);
        if (!number)
            return std::nullopt;
        // Trace "120 + 80 × 2": term 120; '+' finishes it (total 120) and starts 80; '×' makes
        // that 160; the end adds it, giving 280.
        if (op == u'*') {
            *term *= *number;
        } else if (op == u'/') {
            // Division by zero gives none instead of an infinity.
            if (*number == 0)
                return std::nullopt;
            *term /= *number;
        } else {
            finishTerm();
            term = number;
            termSign = op;
        }
    }
    finishTerm();
    return total;
}

} // namespace

QString Money::format(qint64 minor, QAnyStringView code, bool showSign)
{
    const CurrencyInfo &currency = Currencies::info(code);
    const quint64 unit = kPow10[currency.digits];
    const quint64 amount = magnitude(minor);
    QString out;
    out.reserve(40);
    // Zero takes neither branch, so it never carries a sign.
    if (minor < 0)
        out += QChar(kMinusSign);
    else if (showSign && minor > 0)
        out += u'+';
    out += currency.symbol;
    // Trace −123456 with 2 digits: unit 100, whole 1234 grouped "1,234", fraction 56, so U+2212,
    // the symbol, "1,234.56".
    appendGrouped(out, amount / unit, usesIndianNumbering(currency));
    if (currency.digits > 0) {
        out += u'.';
        appendDigits(out, amount % unit, currency.digits);
    }
    return out;
}

QString Money::compact(qint64 minor, QAnyStringView code)
{
    const CurrencyInfo &currency = Currencies::info(code);
    // Trace 1234567 with 2 digits (12,345.67): mantissa 1234567 at -2; three significant digits
    // give 123 at 2, five whole digits, scale K, "12.3K".
    Decimal value{magnitude(minor), -currency.digits};
    // The scale is picked after rounding so that 999.6 reads "1K" rather than "1000".
    if (integerDigits(value) >= 2)
        roundToSignificantDigits(value, 3);

    QString out;
    out.reserve(24);
    // An ASCII hyphen here, unlike format's U+2212.
    if (minor < 0)
        out += u'-';
    out += currency.symbol;
    const int wholeDigits = integerDigits(value);
    if (wholeDigits >= 4) {
        const CompactScale &scale = compactScale(currency, wholeDigits);
        appendDecimal(out, {value.mantissa, value.exponent - scale.exponent}, 0);
        out += QLatin1String(scale.suffix);
    } else {
        // Below 100 one fraction digit is kept, from 100 up none: 12.34 becomes "12.3", 250.00
        // becomes "250", 5.00 becomes "5.0" and 0.05 rounds to "0.1".
        const int fractionDigits = wholeDigits <= 2 ? 1 : 0;
        // Cuts the mantissa to exponent -fractionDigits: 500 at -2 with one fraction digit drops
        // one digit, giving 50 at -1.
        dropDigits(value, -fractionDigits - value.exponent);
        appendDecimal(out, value, fractionDigits);
    }
    return out;
}

QString Money::axisTick(qint64 minor, QAnyStringView code)
{
    // compact(0) would give the symbol followed by "0.0", since values below 100 keep one fraction
    // digit.
    if (minor == 0)
        return Currencies::info(code).symbol + u'0';
    return compact(minor, code);
}

QString Money::formatPlain(qint64 minor, QAnyStringView code)
{
    const CurrencyInfo &currency = Currencies::info(code);
    const quint64 unit = kPow10[currency.digits];
    const quint64 amount = magnitude(minor);
    QString out;
    out.reserve(24);
    if (minor < 0)
        out += u'-';
    // No grouping, so parseMinor reads a positive result back unchanged: 123450 with 2 digits
    // gives "1234.50". Negative results keep '-', which parseMinor rejects.
    appendDigits(out, amount / unit);
    if (currency.digits > 0) {
        out += u'.';
        appendDigits(out, amount % unit, currency.digits);
    }
    return out;
}

std::optional<qint64> Money::parseMinor(QStringView text, QAnyStringView code)
{
    // Currencies::info throws for an unknown code before any text is read.
    return parseAmount(text, Currencies::info(code).digits);
}

bool Money::isExpression(QStringView text)
{
    // Grouping commas are invisible to the pattern: digit, blanks, operator, blanks, digit or ".".
    const qsizetype size = text.size();
    // Skips grouping commas from position i onward.
    const auto next = [&](qsizetype i) {
        while (i < size && text[i] == u',')
            ++i;
        return i;
    };
    const auto skipBlanks = [&](qsizetype i) {
        for (i = next(i); i < size && isBlank(text[i]); i = next(i + 1)) { }
        return i;
    };
    // Tries every digit as the left operand; "120 + 80" matches at '0', '+', '8'. A leading "-5"
    // has no digit before the '-' and so is no expression.
    for (qsizetype i = next(0); i < size; i = next(i + 1)) {
        if (!isAsciiDigit(text[i].unicode()))
            continue;
        const qsizetype op = skipBlanks(i + 1);
        // Only blanks remain after this digit, so no later digit can start a match.
        if (op == size)
            return false;
        const char16_t c = text[op].unicode();
        if (!isOperator(c) && c != u'\u00D7' && c != u'\u00F7' && c != u'x')
            continue;
        const qsizetype operand = skipBlanks(op + 1);
        if (operand < size && (isAsciiDigit(text[operand].unicode()) || text[operand] == u'.'))
            return true;
    }
    return false;
}

std::optional<qint64> Money::parseExpressionMinor(QStringView text, QAnyStringView code)
{
    const int digits = Currencies::info(code).digits;
    // A plain amount is read exactly first, so "1,234.50" never goes through doubles.
    if (const auto amount = parseAmount(text, digits))
        return amount;
    // Without this gate, text parseAmount rejected such as "5.123" for a two-digit currency would
    // be evaluated and rounded to 512 instead of being refused.
    if (!isExpression(text))
        return std::nullopt;
    const auto result = evaluate(text);
    if (!result)
        return std::nullopt;
    // Scales to minor units before rounding: "10/3" with 2 digits gives 333.33…, rounded to 333.
    const double scaled = *result * double(kPow10[digits]);
    if (!std::isfinite(scaled)) // inf - inf and the like
        return std::nullopt;
    const qint64 minor = roundHalfAwayFromZero(scaled);
    // Accepts only positive results no larger than 999,999,999,999 whole units, so "2 - 3" gives
    // none.
    if (minor <= 0 || minor > kMaxWholeAmount * qint64(kPow10[digits]))
        return std::nullopt;
    return minor;
}
