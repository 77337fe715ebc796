// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analytics/budget_status.h"

#include <QDate>
#include <QList>
#include <QString>

class FinanceStore;

// What the budgets page shows for one month of the active wallet: the total budget, the
// spending of the budgeted categories, and one card per spending category. Amounts in the base
// currency; texts ready to show.
struct BudgetMonth
{
    enum class Allocation { none, given, overTotal };

    struct Card
    {
        QString categoryId;
        qint64 limitMinor = 0; // 0: no limit in force
        qint64 spentMinor = 0;
        bool monthOnly = false;
        BudgetStatus status = BudgetStatus::none;
        double fraction = 0; // spent / limit, unclamped; 0 without a limit
        QString line;
    };

    QDate month; // the first day
    bool isCurrentMonth = false;
    QString currency;

    bool hasTotal = false;
    Card total;                 // categoryId "total"
    QString totalLimitText;     // "of ₹20,000.00"
    bool totalOver = false;
    QString totalLeftLine;      // "₹500.00 over the total", "₹1,000.00 left this month"
    Allocation allocation = Allocation::none;
    QString allocationLine;

    // "Budgeted so far": only with category budgets and no total.
    bool showSoFar = false;
    qint64 soFarSpentMinor = 0;
    qint64 allocatedMinor = 0;
    QString soFarOfLine; // "of ₹12K"
    double soFarFraction = 0;

    QList<Card> cards; // the spending categories in catalogue order, investments left out

    // `today` decides whether `month` is the current one; any day of the month selects it.
    [[nodiscard]] static BudgetMonth build(const FinanceStore &store, QDate month, QDate today);
};
