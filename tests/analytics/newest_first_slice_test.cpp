// SPDX-License-Identifier: GPL-3.0-or-later
// A period's records out of a newest-first view: the start is inside, the end is not.
#include "analytics/newest_first_slice.h"
#include "analytics/spending_breakdown.h"

#include <gtest/gtest.h>

namespace {

// Noon UTC by default, so two records can share a March day and still differ by the hour, as the
// 5th does at 00:00 and 12:00.
Instant day(int d, int hour = 12)
{
    return Instant::fromDateTime(QDateTime(QDate(2025, 3, d), QTime(hour, 0), Qt::UTC));
}

// The range runs from UTC midnight of `first` up to, but not including, UTC midnight of `end`. For
// example, utcDays(5, 8) covers the 5th, 6th and 7th.
PeriodRange utcDays(int first, int end)
{
    return PeriodRange(QDateTime(QDate(2025, 3, first), QTime(0, 0), Qt::UTC),
                       QDateTime(QDate(2025, 3, end), QTime(0, 0), Qt::UTC));
}

} // namespace

TEST(NewestFirstSlice, TakesTheRecordsInRangeOnly)
{
    // Stored out of order, handed out newest first, two records on the 5th.
    QList<Transaction> records;
    // Storage indexes 0 to 4 hold the 5th at noon, the 9th, the 2nd, the 5th at midnight and the
    // 7th.
    for (const Instant at : {day(5), day(9), day(2), day(5, 0), day(7)}) {
        Transaction t;
        t.occurredAt = at;
        t.note = at.toIsoString();
        records.append(t);
    }
    // The index order {1, 4, 0, 3, 2} reads storage as the 9th, 7th, 5th noon, 5th midnight and
    // 2nd. Every expected list below keeps that newest-first order.
    const TransactionView newestFirst(&records, {1, 4, 0, 3, 2});
    const struct
    {
        PeriodRange range;
        QStringList notes;
    } cases[] = {
        {utcDays(5, 8), {day(7).toIsoString(), day(5).toIsoString(), day(5, 0).toIsoString()}},
        {utcDays(9, 10), {day(9).toIsoString()}},
        {utcDays(1, 3), {day(2).toIsoString()}},
        {utcDays(10, 20), {}},
        {utcDays(1, 2), {}},
        {utcDays(1, 31), {day(9).toIsoString(), day(7).toIsoString(), day(5).toIsoString(), day(5, 0).toIsoString(),
                          day(2).toIsoString()}},
        {PeriodRange(), {}},
    };
    // Two edge cases below: utcDays(1, 2) gives nothing because no record falls on the 1st, and
    // utcDays(10, 20) starts after the newest record.
    for (const auto &c : cases) {
        QStringList notes;
        for (const Transaction &t : newestFirstSlice(newestFirst, c.range))
            notes << t.note;
        EXPECT_EQ(notes, c.notes) << c.range.start().toString(Qt::ISODate).toStdString();
    }
    // An empty view yields an empty slice, even for a range spanning the whole month.
    EXPECT_TRUE(newestFirstSlice(TransactionView(), utcDays(1, 31)).isEmpty());
}

// The newest-first shortcut must return the same result as the full read for every currency and
// range. That includes EUR, which has no records at all.
TEST(NewestFirstSlice, VisibleRangeFromTheEndsMatchesAFullRead)
{
    // Newest first; the oldest and the newest records of the month are in another currency.
    QList<Transaction> records;
    const struct
    {
        Instant at;
        const char *currency;
    } stored[] = {{day(28), "USD"}, {day(20), "INR"}, {day(11), "INR"}, {day(4), "INR"}, {day(2), "USD"}};
    for (const auto &r : stored) {
        Transaction t;
        t.occurredAt = r.at;
        t.currency = QString::fromLatin1(r.currency);
        records.append(t);
    }
    const TransactionView newestFirst = TransactionView::of(records);
    const QDateTime now(QDate(2025, 3, 15), QTime(12, 0), Qt::UTC);
    // utcDays(12, 19) falls between records. utcDays(21, 31) holds only the USD record on the
    // 28th. PeriodRange() is the empty default.
    const PeriodRange cases[] = {utcDays(1, 31), utcDays(5, 25), utcDays(12, 19), utcDays(21, 31), PeriodRange()};
    for (const QString &currency : {u"INR"_qs, u"USD"_qs, u"EUR"_qs}) {
        for (const PeriodRange &range : cases) {
            EXPECT_EQ(visibleRangeNewestFirst(currency, now, range, newestFirst),
                      visibleRange(currency, now, range, newestFirst))
                << currency.toStdString() << " from " << range.start().toString(Qt::ISODate).toStdString();
        }
    }
}
