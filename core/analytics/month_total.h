// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>

// Income and net spending of one calendar month, for the trend charts.
struct MonthTotal
{
    QDateTime month{}; // local midnight of the month's first day
    qint64 income = 0;
    qint64 spent = 0; // net spending: expenses minus refunds, investments left out

    friend bool operator==(const MonthTotal &, const MonthTotal &) = default;
};
