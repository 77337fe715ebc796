// SPDX-License-Identifier: GPL-3.0-or-later
#include "money/currencies.h"
#include "money/money.h"
#include "util/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

constexpr qint64 kMin = std::numeric_limits<qint64>::min();
constexpr qint64 kMax = std::numeric_limits<qint64>::max();
// Spells the expected result in ParseCase rows whose input must be rejected.
constexpr std::optional<qint64> kNone = std::nullopt;

// One row of the output tables: an amount in minor units, a currency code and the exact UTF-8 text
// expected.
struct AmountCase
{
    qint64 minor;
    const char *code;
    const char *expected;
};

// One row of the parse tables: input text, currency code, and the minor units expected, or kNone
// when the input is refused.
struct ParseCase
{
    const char *text;
    const char *code;
    std::optional<qint64> expected;
};

std::string utf8(const QString &text)
{
    return text.toStdString();
}

// Used only in failure messages, so a failing row shows its input and currency.
std::string describe(const ParseCase &c)
{
    return std::string("'") + c.text + "' in " + c.code;
}

} // namespace

TEST(MoneyFormat, GroupsBySymbolLocaleAndShowsAllMinorDigits)
{
    // INR groups the last three whole digits and then pairs: 12345678 minor is 123456.78, written
    // 1,23,456.78. The other currencies group by threes. JPY shows no fraction, so its minor units
    // are whole yen. Negatives put the minus sign U+2212 before the symbol.
    const AmountCase cases[] = {
        {12345678, "INR", "₹1,23,456.78"},
        {100000000, "INR", "₹10,00,000.00"},
        {99999, "INR", "₹999.99"},
        {100000, "INR", "₹1,000.00"},
        {10000000, "INR", "₹1,00,000.00"},
        {123456789, "USD", "$1,234,567.89"},
        {100000, "GBP", "£1,000.00"},
        {1, "EUR", "€0.01"},
        {0, "USD", "$0.00"},
        {1200, "JPY", "¥1,200"},
        {1234567, "JPY", "¥1,234,567"},
        {-150, "USD", "−$1.50"},
        {-1234567, "JPY", "−¥1,234,567"},
        // The extremes of the amount type must format exactly, the most negative included.
        {kMax, "INR", "₹92,23,37,20,36,85,47,758.07"},
        {kMin, "USD", "−$92,233,720,368,547,758.08"},
        {kMin, "JPY", "−¥9,223,372,036,854,775,808"},
    };
    // The message names the amount and code, so a failing row can be found in the table.
    for (const AmountCase &c : cases)
        EXPECT_EQ(utf8(Money::format(c.minor, c.code)), c.expected) << c.minor << ' ' << c.code;
}

TEST(MoneyFormat, ShowSignMarksPositivesOnly)
{
    // With the sign flag set, only positive amounts gain a plus; zero stays unsigned and negatives
    // keep U+2212.
    EXPECT_EQ(utf8(Money::format(99, "EUR", true)), "+€0.99");
    EXPECT_EQ(utf8(Money::format(0, "USD", true)), "$0.00");
    EXPECT_EQ(utf8(Money::format(-1250, "USD", true)), "−$12.50");
}

TEST(MoneyCompact, RoundsToThreeSignificantDigitsThenPicksTheScale)
{
    // Worked trace: 9995 INR is 99.95; rounding to three significant digits gives 100, which has
    // three whole digits and so no fraction, hence ₹100. 99960 is 999.6, which rounds to 1000 and
    // moves up to K as ₹1K. INR climbs K, L, Cr, then KCr and LCr, while the others climb K, M, B,
    // T. Unlike format, compact writes negatives with a hyphen-minus.
    const AmountCase cases[] = {
        // Below a thousand: one fraction digit for one or two whole digits, none for three.
        {0, "INR", "₹0.0"},
        {4, "INR", "₹0.0"},
        {5, "INR", "₹0.1"},
        {500, "INR", "₹5.0"},
        {994, "INR", "₹9.9"},
        {996, "INR", "₹10.0"},
        {1234, "INR", "₹12.3"},
        {9994, "INR", "₹99.9"},
        {9995, "INR", "₹100"},
        {12345, "INR", "₹123"},
        {99940, "INR", "₹999"},
        {5, "JPY", "¥5.0"},
        {12, "JPY", "¥12.0"},
        {999, "JPY", "¥999"},
        // Rounding can carry into the next scale.
        {99960, "INR", "₹1K"},
        {9995000, "INR", "₹1L"},
        {9995000, "USD", "$100K"},
        {9995, "JPY", "¥10K"},
        {100499, "INR", "₹1K"},
        {100500, "INR", "₹1.01K"},
        // Scales.
        {150000, "INR", "₹1.5K"},
        {123400, "INR", "₹1.23K"},
        {100000, "USD", "$1K"},
        {12300000, "USD", "$123K"},
        {123000000, "INR", "₹12.3L"},
        {1500000000, "INR", "₹1.5Cr"},
        {100000000000, "INR", "₹100Cr"},
        {1000000000000, "INR", "₹1KCr"},
        {10000000000000, "INR", "₹10KCr"},
        {100000000000000, "INR", "₹1LCr"},
        {10000000000000000, "INR", "₹100LCr"},
        {100000000000000000, "INR", "₹1000LCr"},
        {200000000, "USD", "$2M"},
        {150000000000, "EUR", "€1.5B"},
        {100000000000000, "GBP", "£1T"},
        {100000000000000000, "USD", "$1000T"},
        // Negatives take a hyphen-minus before the symbol.
        {-150000, "INR", "-₹1.5K"},
        {-5, "INR", "-₹0.1"},
        {-9995000, "USD", "-$100K"},
        // The largest amounts keep the top scale and write more whole digits.
        {kMin, "INR", "-₹92200LCr"},
        {kMax, "USD", "$92200T"},
        {kMax, "JPY", "¥9220000T"},
        {kMin, "JPY", "-¥9220000T"},
    };
    // Same table-driven check as for format, on the compact writer.
    for (const AmountCase &c : cases)
        EXPECT_EQ(utf8(Money::compact(c.minor, c.code)), c.expected) << c.minor << ' ' << c.code;
}

TEST(MoneyAxisTick, ReadsTheZeroLineWithoutAFractionAndOtherTicksCompact)
{
    // Zero drops the fraction digit that compact would show (₹0, not ₹0.0). The other rows match
    // the compact results above.
    const AmountCase cases[] = {
        {0, "INR", "₹0"},
        {0, "JPY", "¥0"},
        {500, "INR", "₹5.0"},
        {150000, "INR", "₹1.5K"},
        {-150000, "USD", "-$1.5K"},
    };
    for (const AmountCase &c : cases)
        EXPECT_EQ(utf8(Money::axisTick(c.minor, c.code)), c.expected) << c.minor << ' ' << c.code;
}

TEST(MoneyFormatPlain, WritesAFieldReadyDecimal)
{
    // formatPlain writes no symbol and no grouping, uses a dot for the decimal point and a
    // hyphen-minus for the sign. Its fraction has as many digits as the currency has minor digits,
    // none for JPY.
    const AmountCase cases[] = {
        {123450, "INR", "1234.50"},
        {5, "INR", "0.05"},
        {0, "USD", "0.00"},
        {1200, "JPY", "1200"},
        {kMax, "INR", "92233720368547758.07"},
        // Not expected from callers, but a negative must not lose its sign or garble the fraction.
        {-150, "USD", "-1.50"},
        {kMin, "JPY", "-9223372036854775808"},
    };
    for (const AmountCase &c : cases)
        EXPECT_EQ(utf8(Money::formatPlain(c.minor, c.code)), c.expected) << c.minor << ' ' << c.code;
}

TEST(MoneyFormatPlain, RoundTripsThroughParse)
{
    // These values run from one minor unit up to 999999999999.99, the largest text parseMinor
    // accepts for INR in the table below.
    for (const qint64 minor : {1LL, 1250LL, 12345678LL, 99999999999999LL})
        EXPECT_EQ(Money::parseMinor(Money::formatPlain(minor, "INR"), "INR"), minor);
}

TEST(MoneyParseMinor, AcceptsOnlyStrictPositiveAmounts)
{
    // Commas are dropped wherever they stand, so "1,2,3" is 123. White space around the number,
    // U+00A0 and U+2003 included, is trimmed. Leading zeros count toward a limit of twelve whole
    // digits, so thirteen digits fail even as 0000000000001. The fraction may not have more digits
    // than the currency allows, none for JPY. A dot needs digits on both sides. Zero, signs, inner
    // spaces, symbols, exponents and non-ASCII digits are all refused.
    const ParseCase cases[] = {
        {"1,23,456.78", "INR", 12345678},
        {"12.5", "INR", 1250},
        {"12.05", "INR", 1205},
        {"0.01", "USD", 1},
        {"1,2,3", "INR", 12300},
        {"  42\t", "INR", 4200},
        {"\u00A042\u2003", "INR", 4200},
        {"0012", "INR", 1200},
        {"123456789012", "INR", 12345678901200},
        {"999999999999.99", "INR", 99999999999999},
        {"12", "JPY", 12},
        {"12.345", "INR", kNone},
        {"12.5", "JPY", kNone},
        {"12.", "JPY", kNone},
        {"0", "INR", kNone},
        {"0.00", "INR", kNone},
        {"1234567890123", "INR", kNone},
        {"0000000000001", "INR", kNone},
        {"5.", "INR", kNone},
        {".5", "INR", kNone},
        {"5.5.5", "INR", kNone},
        {"-5", "INR", kNone},
        {"+5", "INR", kNone},
        {"1 000", "INR", kNone},
        {"1 .5", "INR", kNone},
        {"₹5", "INR", kNone},
        {"5$", "USD", kNone},
        {"1e3", "INR", kNone},
        {"١٢", "INR", kNone},
        {"", "INR", kNone},
        {" , ", "INR", kNone},
    };
    // Texts are decoded from UTF-8 so the rows can hold non-ASCII digits and spaces.
    for (const ParseCase &c : cases)
        EXPECT_EQ(Money::parseMinor(QString::fromUtf8(c.text), c.code), c.expected) << describe(c);
}

TEST(MoneyIsExpression, NeedsADigitAnOperatorAndAnOperand)
{
    // True needs a digit, an operator and an operand after it. A lone leading minus, a trailing
    // operator and two numbers split by a space do not count. Upper-case X and the minus sign
    // U+2212 are not operators on their own ("2X3" and "5 − 3" are false); with another operator
    // present, "2X3+1" becomes true.
    const struct
    {
        const char *text;
        bool expected;
    } cases[] = {
        {"2-3", true},
        {"120 + 80", true},
        {"2 × 3.5", true},
        {"10÷4", true},
        {"2x3", true},
        {"5 - .5", true},
        {"1,000+5", true},
        {"1+,5", true},
        {"5\u00A0+\u00A02", true},
        {"2X3+1", true},
        {"-3", false},
        {"2X3", false},
        {"abc + 1", false},
        {"5", false},
        {"5 5", false},
        {"5+", false},
        {"5 − 3", false},
        {"", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Money::isExpression(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(MoneyParseExpression, EvaluatesWithPrecedenceAndRejectsNonPositiveResults)
{
    // Multiplication and division bind tighter and chains run left to right: 100 - 30 * 2 is 40,
    // giving 4000, and 8 / 2 / 2 is 2. Digits split by a space join, so "1 2 + 3" is 15. Results
    // round half away from zero to the currency's minor units, so 10 / 4 in JPY is 2.5, giving 3.
    // A result that rounds to zero or below, a division by zero, a tab, and a result past twelve
    // whole digits (999999999999 + 1) give none.
    const ParseCase cases[] = {
        {"500", "INR", 50000},
        {"1,23,456.78", "INR", 12345678},
        {"120 + 80", "INR", 20000},
        {"2 × 3.5", "INR", 700},
        {"10 / 4", "INR", 250},
        {"10 ÷ 4", "INR", 250},
        {"100 - 30 * 2", "INR", 4000},
        {"100 - 50 - 25", "INR", 2500},
        {"8 / 2 / 2", "INR", 200},
        {"2 + 3 * 4 - 6 / 3", "INR", 1200},
        {"1,000 + 500", "INR", 150000},
        {".5 + .5", "INR", 100},
        {"0.1 + 0.2", "INR", 30},
        {"10 − 3 + 1", "INR", 800},
        {"1 2 + 3", "INR", 1500},
        {"10 / 4", "JPY", 3},
        {"999999999998 + 1", "INR", 99999999999900},
        // The upper-case X multiplies only once the text is already an expression.
        {"2x3", "INR", 600},
        {"2X3+1", "INR", 700},
        {"2X3", "INR", kNone},
        {"5 - 10", "INR", kNone},
        {"5 - 5", "INR", kNone},
        {"0.004 + 0", "INR", kNone},
        {"10 / 0", "INR", kNone},
        {"10 / 0.0", "INR", kNone},
        {"abc + 1", "INR", kNone},
        {"1e3 + 1", "INR", kNone},
        {"2 * -3", "INR", kNone},
        {"2 + 3 +", "INR", kNone},
        {"5. + 1", "INR", kNone},
        {"1.2.3 + 1", "INR", kNone},
        {"2\t+ 3", "INR", kNone},
        {"999999999999 + 1", "INR", kNone},
    };
    // Each row is checked against its currency, which fixes the minor digits the result is rounded
    // to.
    for (const ParseCase &c : cases)
        EXPECT_EQ(Money::parseExpressionMinor(QString::fromUtf8(c.text), c.code), c.expected)
            << describe(c);
}

TEST(MoneyParseExpression, HugeOperandsGiveNothingInsteadOfOverflowing)
{
    // Four hundred nines are far beyond 64-bit range. The second case shows operands are bounded
    // before any arithmetic: exact arithmetic would give huge - huge + 5 = 5, yet the result is
    // still none.
    const QString huge(400, u'9');
    const QString cases[] = {huge + "+1", huge + "-" + huge + "+5", huge + "*" + huge,
                             QString(300, u'9') + "+1"};
    for (const QString &text : cases) {
        EXPECT_EQ(Money::parseExpressionMinor(text, "INR"), kNone) << text.size();
    }
}

TEST(MoneyCurrency, EveryOperationRejectsAnUnknownCode)
{
    // One entry point per lambda. Lower-case "usd" and the empty string are refused as well, so
    // codes are matched exactly as written.
    const std::function<void()> calls[] = {
        [] { (void)Money::format(100, "XYZ"); },
        [] { (void)Money::compact(100, "usd"); },
        [] { (void)Money::axisTick(0, "XYZ"); },
        [] { (void)Money::formatPlain(100, ""); },
        // The code is checked even when the text would be rejected anyway.
        [] { (void)Money::parseMinor(u"abc", "XYZ"); },
        [] { (void)Money::parseExpressionMinor(u"abc", "XYZ"); },
    };
    for (const auto &call : calls)
        EXPECT_THROW(call(), UnsupportedCurrency);
}

TEST(MoneyRounding, HalvesGoAwayFromZeroAndExtremesSaturate)
{
    // 0.49999999999999994 is the largest double below one half and must round to 0. Values beyond
    // the 64-bit range, infinity included, saturate to kMin or kMax. -2^63 maps exactly to kMin,
    // and NaN gives 0.
    const struct
    {
        double value;
        qint64 expected;
    } cases[] = {
        {2.5, 3},
        {-2.5, -3},
        {2.4999, 2},
        {0.49999999999999994, 0},
        {-0.5, -1},
        {1e300, kMax},
        {-1e300, kMin},
        {-9223372036854775808.0, kMin},
        {std::numeric_limits<double>::infinity(), kMax},
        {std::nan(""), 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(roundHalfAwayFromZero(c.value), c.expected) << c.value;
}
