// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/transaction_view.h"

#include <QDate>
#include <QList>
#include <QString>

// One month of days as a heat map of spending, weeks starting on Monday.
struct CalendarDay
{
    QDate date{};
    qint64 netSpend = 0;
    qint64 count = 0;
    // The day's net spending over the month's largest day, 0 when that is not above 0.
    double heat = 0;
    bool future = false;
};

struct CalendarMonth
{
    QDate first{};
    // Blank cells before the 1st: 0 when it is a Monday, 6 when a Sunday.
    int leadingBlanks = 0;
    QList<CalendarDay> days{};
    qint64 total = 0;
    // Days up to today with less than one minor unit spent.
    int noSpendDays = 0;
};

[[nodiscard]] CalendarMonth spendingCalendar(const QString &currency, QDate month, QDate today,
                                             const TransactionView &transactions);

// The first of the month `step` months from `shown`, never past today's month.
[[nodiscard]] QDate calendarMonthAfter(QDate shown, int step, QDate today);
