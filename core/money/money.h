// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAnyStringView>
#include <QString>
#include <QStringView>

#include <optional>

// Turns amounts held as integer minor units into text and typed text back into minor units.
// Every operation that takes a currency code throws UnsupportedCurrency for an unknown one,
// whatever the other arguments are.
class Money
{
public:
    Money() = delete;

    // Symbol, locale grouping and all minor digits: "₹1,23,456.78", "−$12.50" (U+2212 minus),
    // "+€0.99" with showSign. Zero never carries a sign.
    [[nodiscard]] static QString format(qint64 minor, QAnyStringView code, bool showSign = false);

    // Short form for chart axes and tiles, never parsed back: "₹1.5K", "$2M", "-₹12.3L".
    [[nodiscard]] static QString compact(qint64 minor, QAnyStringView code);

    // A value axis's tick: the compact form, except that the zero line reads "₹0" (the axis
    // base is exact, so a fraction digit there only adds noise).
    [[nodiscard]] static QString axisTick(qint64 minor, QAnyStringView code);

    // A decimal number without symbol or grouping, for pre-filling an amount field: "1234.50".
    // Negative amounts keep a leading "-" rather than losing their sign.
    [[nodiscard]] static QString formatPlain(qint64 minor, QAnyStringView code);

    // A typed positive amount ("1,23,456.78") to minor units; nothing for anything else
    // (signs, symbols, too many digits or decimals, zero).
    [[nodiscard]] static std::optional<qint64> parseMinor(QStringView text, QAnyStringView code);

    // Whether the text looks like arithmetic ("120 + 80", "2x3"), so the field evaluates it.
    [[nodiscard]] static bool isExpression(QStringView text);

    // A typed amount or a small + - * / expression to positive minor units, or nothing.
    [[nodiscard]] static std::optional<qint64> parseExpressionMinor(QStringView text,
                                                                    QAnyStringView code);
};
