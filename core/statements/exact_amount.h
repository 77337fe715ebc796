// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Which character separates the decimals of an amount.
enum class DecimalMark { point, comma };

// How a file writes its amounts: the decimal mark when the file settles it (none: each
// value tells), and whether digits may be grouped ("1,234.50", "1.234,50", "1 234,50").
struct AmountStyle
{
    std::optional<DecimalMark> mark{};
    bool grouping = true;
};

// Minor units of a currency, or why an amount cannot be recorded in it.
struct MinorAmount
{
    qint64 minor = 0; // signed
    QString problem{}; // empty when `minor` holds the amount
};

// An amount exactly as a statement writes it: a signed count of units of 10^-scale,
// so "-12.50" is -1250 at scale 2. No floating point anywhere, so nothing is rounded.
struct ExactAmount
{
    qint64 units = 0;
    int scale = 0;

    // Reads the amount forms banks export: "-19,78", "+150,00", "1.500,00", "11,351.24",
    // "-$7,971.39", "(12.50)", "12,50-", "€ 1 234,56", "12.50 CR", "45.00 DR". A single
    // separator before exactly three digits is grouping when the style allows it and
    // does not name it the decimal mark. None for anything else, and beyond 18 digits.
    [[nodiscard]] static std::optional<ExactAmount> parse(QStringView text, AmountStyle style = {});

    [[nodiscard]] bool isNegative() const { return units < 0; }
    [[nodiscard]] bool isZero() const { return units == 0; }
    // The sum, exact; none when it would not fit.
    [[nodiscard]] std::optional<ExactAmount> plus(const ExactAmount &other) const;
    [[nodiscard]] ExactAmount negated() const { return {-units, scale}; }
    [[nodiscard]] ExactAmount magnitude() const { return units < 0 ? negated() : *this; }

    // The amount in minor units of a currency with `digits` decimals. Refused, with the
    // reason, when it is zero, needs more decimals than the currency has (never rounded)
    // or is beyond what an amount may be.
    [[nodiscard]] MinorAmount toMinor(int digits, const QString &currency) const;

    // Plain decimal text with a point: "-12.345".
    [[nodiscard]] QString toString() const;

    friend bool operator==(const ExactAmount &a, const ExactAmount &b) = default;
};
