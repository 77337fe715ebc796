// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analytics/bucket_total.h"
#include "analytics/month_total.h"
#include "analytics/period_range.h"
#include "records/transaction.h"
#include "time/instant.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <ostream>

// Local wall-clock moments and small transactions for the period and analytics tests.
// Expected values are built from local calendar fields so the tests hold in every zone.
namespace PeriodsTest {

// Builds a local wall-clock moment. It defaults to 12:00, away from the midnight shifts that some
// tested zones make.
[[nodiscard]] inline QDateTime at(int y, int mo, int d, int h = 12, int mi = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::LocalTime);
}

// startOfDay gives the first moment that exists on that day, so in a zone that skips 00:00 the
// result is the first time after the skip, not an invalid time.
[[nodiscard]] inline QDateTime midnight(int y, int mo, int d)
{
    return QDate(y, mo, d).startOfDay(Qt::LocalTime);
}

[[nodiscard]] inline Instant instant(const QDateTime &t)
{
    return Instant::fromDateTime(t);
}

// Builds a record that defaults to an INR expense in the "food" category of wallet w1. The amount
// is in minor units.
[[nodiscard]] inline Transaction tx(qint64 amount, Instant when, TransactionType type = TransactionType::expense,
                                    const QString &category = QStringLiteral("food"),
                                    const QString &currency = QStringLiteral("INR"))
{
    Transaction t;
    t.walletId = QStringLiteral("w1");
    t.type = type;
    t.amountMinor = amount;
    t.currency = currency;
    t.categoryId = category;
    t.occurredAt = when;
    return t;
}

} // namespace PeriodsTest

// Readable values in failure messages.
inline void PrintTo(const QDateTime &t, std::ostream *os)
{
    *os << t.toString(Qt::ISODateWithMs).toStdString();
}

// gtest prints ranges with these PrintTo overloads when an assertion fails. The bracket and
// parenthesis mark the start as included and the end as excluded.
inline void PrintTo(const PeriodRange &r, std::ostream *os)
{
    *os << '[' << r.start().toString(Qt::ISODate).toStdString() << ", "
        << r.end().toString(Qt::ISODate).toStdString() << ')';
}

inline void PrintTo(const CategoryAmount &a, std::ostream *os)
{
    *os << a.categoryId.toStdString() << ": " << a.amount;
}

// A month is shown by its date together with its income and spent totals.
inline void PrintTo(const MonthTotal &m, std::ostream *os)
{
    *os << m.month.date().toString(Qt::ISODate).toStdString() << " income " << m.income << " spent " << m.spent;
}
