// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "statements/csv_table.h"
#include "statements/exact_amount.h"
#include "statements/statement_date.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// Which column of a CSV statement holds what (columns counted from 0), and how its
// dates and amounts are written. The amount is one signed column, or a debit and
// credit pair (money out and money in).
struct CsvMapping
{
    std::optional<int> date{};
    std::optional<int> amount{};
    std::optional<int> debit{};
    std::optional<int> credit{};
    std::optional<int> payee{};
    std::optional<int> note{};
    std::optional<int> currency{};
    DateOrder dateOrder = DateOrder::monthFirst;
    DecimalMark decimalMark = DecimalMark::point;

    // The keys of the written form, each with its column.
    using Column = std::optional<int> CsvMapping::*;
    static constexpr std::array<std::pair<const char *, Column>, 7> keys{{
        {"date", &CsvMapping::date},
        {"amount", &CsvMapping::amount},
        {"debit", &CsvMapping::debit},
        {"credit", &CsvMapping::credit},
        {"payee", &CsvMapping::payee},
        {"note", &CsvMapping::note},
        {"currency", &CsvMapping::currency},
    }};

    // A date column and a way to the amount: enough to read rows.
    [[nodiscard]] bool isUsable() const { return date && (amount || debit || credit); }

    // The columns of "date=1,amount=3,payee=2" (numbered from 1, as people count them);
    // none, with `error` set, for an unknown key, a key given twice, a column that is not
    // a number from 1 to `columnCount`, no date or no amount, or an amount given with a
    // debit or credit column.
    [[nodiscard]] static std::optional<CsvMapping> fromText(QStringView mapText, int columnCount, QString *error);
    // The columns in that written form, in key order.
    [[nodiscard]] QString toText() const;

    // The mapping a person would most likely choose: columns named by the header row
    // (English, German, French and Spanish names), else found by their values; the date
    // order and decimal mark their values show.
    [[nodiscard]] static CsvMapping propose(const CsvTable &table);
    // A first row whose cell in the date column is not a date is a header; a table
    // without a date column has one when its first row holds no number and no date.
    [[nodiscard]] static bool hasHeader(const CsvTable &table, std::optional<int> dateColumn);
    // Fits the date order and decimal mark to the values of the mapped columns.
    void detectFormats(const CsvTable &table);

    friend bool operator==(const CsvMapping &, const CsvMapping &) = default;
};
