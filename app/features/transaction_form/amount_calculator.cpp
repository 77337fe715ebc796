// SPDX-License-Identifier: GPL-3.0-or-later
#include "amount_calculator.h"

#include "money/money.h"

#include <algorithm>

AmountCalculator::Edit AmountCalculator::insertOperator(const QString &text, int selectionStart, int selectionEnd,
                                                        const QString &op)
{
    // The minus button's "−" sign becomes ASCII "-" for the parser; every other operator passes
    // through unchanged.
    const QString typed = op == QStringLiteral("−") ? QStringLiteral("-") : op;
    const int size = int(text.size());
    // A negative position appends and puts the cursor at the new end: "12" with "+" gives "12+"
    // and cursor 3.
    if (selectionStart < 0 || selectionEnd < 0)
        return {text + typed, size + int(typed.size())};
    // The field reports positions in either order and may lag behind a shortened text.
    const int from = std::clamp(std::min(selectionStart, selectionEnd), 0, size);
    // Start 5 and end 1 on "100" clamp to the range 1 to 3, so "+" turns it into "1+" with the
    // cursor at 2.
    const int to = std::clamp(std::max(selectionStart, selectionEnd), 0, size);
    QString result = text;
    result.replace(from, to - from, typed);
    return {result, from + int(typed.size())};
}

AmountCalculator::Reading AmountCalculator::read(const QString &text, QAnyStringView currency)
{
    // The flag and the value come from separate Money calls; total() needs both before it shows
    // anything.
    return {Money::isExpression(text), Money::parseExpressionMinor(text, currency)};
}

std::optional<QString> AmountCalculator::total(const Reading &reading, QAnyStringView currency)
{
    // A plain number, or a sum that cannot be worked out, gives no total.
    if (!reading.expression || !reading.minor)
        return std::nullopt;
    return Money::formatPlain(*reading.minor, currency);
}
