// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAnyStringView>
#include <QString>

#include <optional>

// The amount field's calculator buttons: operators typed by tapping, and the evaluated total.
class AmountCalculator
{
public:
    AmountCalculator() = delete;

    struct Edit
    {
        QString text;
        int cursor = 0;
    };

    // Puts `op` ("+", "−", "×" or "÷") in place of the selection [selectionStart, selectionEnd)
    // and the cursor right after it; a negative start means the field has no selection, so the
    // operator is appended. The minus button types an ASCII hyphen-minus, which the parser reads.
    [[nodiscard]] static Edit insertOperator(const QString &text, int selectionStart, int selectionEnd,
                                             const QString &op);

    // What the field holds, read once per change: whether it is a sum to work out, and the
    // positive minor units it comes to (none when it cannot be read).
    struct Reading
    {
        bool expression = false;
        std::optional<qint64> minor;
    };
    [[nodiscard]] static Reading read(const QString &text, QAnyStringView currency);

    // The plain amount an evaluable expression comes to; none for a plain number or an
    // expression that cannot be worked out.
    [[nodiscard]] static std::optional<QString> total(const Reading &reading, QAnyStringView currency);
    [[nodiscard]] static std::optional<QString> total(const QString &text, QAnyStringView currency)
    {
        return total(read(text, currency), currency);
    }
};
