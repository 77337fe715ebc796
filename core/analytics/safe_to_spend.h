// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/budget.h"
#include "records/transaction_view.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// Where the month's limit came from, in order of preference.
enum class SpendBasis { total, budgets, income };

// How the month is going against its limit.
enum class SpendStatus {
    good, // on track
    tight, // the month's pace would pass the limit
    over, // already past the limit
};

// A category budget that is not used up yet but deserves attention.
struct CategoryHeadsUp
{
    QString categoryId{};
    qint64 spent = 0; // net spending of the category this month
    qint64 limit = 0; // the category budget's monthly limit
    qint64 projected = 0; // spending at the current pace by the month's end

    friend bool operator==(const CategoryHeadsUp &, const CategoryHeadsUp &) = default;
};

// What can still be spent per day this month without passing the limit.
struct SafeToSpend
{
    qint64 perDay = 0; // today included; 0 when nothing is left
    qint64 left = 0; // limit - spent; negative when over
    int daysLeft = 1; // today included
    qint64 spentToday = 0;
    SpendBasis basis = SpendBasis::total;
    SpendStatus status = SpendStatus::good;
    qint64 limit = 0;
    QList<CategoryHeadsUp> headsUps{}; // most used (spent / limit) first

    friend bool operator==(const SafeToSpend &, const SafeToSpend &) = default;
};

// The figure for now's month. The limit is the total budget when usable, else the sum of
// the category budgets, else the usual monthly income of the three months before.
// `budgets` and `totalBudget` are the ones in effect this month; `transactions` are the
// wallet's (deleted ones are skipped), all taken to be in its currency. Investment
// categories never count as spending. Nothing when no limit can be found or `now` is invalid.
[[nodiscard]] std::optional<SafeToSpend> computeSafeToSpend(const QList<Budget> &budgets, const QDateTime &now,
                                                            const std::optional<Budget> &totalBudget,
                                                            const TransactionView &transactions);
