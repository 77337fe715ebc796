// SPDX-License-Identifier: GPL-3.0-or-later
#include "analytics/spending_calendar.h"

#include "analytics/spending_breakdown.h"

#include <algorithm>

CalendarMonth spendingCalendar(const QString &currency, QDate month, QDate today, const TransactionView &transactions)
{
    CalendarMonth result;
    result.first = QDate(month.year(), month.month(), 1);
    // Only the year and month of `month` are used; an impossible one leaves `first` invalid and
    // `days` empty.
    if (!result.first.isValid())
        return result;
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, so a month starting on a Wednesday (3)
    // gets 2 blank cells.
    result.leadingBlanks = result.first.dayOfWeek() - 1;
    const QList<BucketTotal> buckets = bucketTotals(currency, BreakdownBucket::day,
                                                    PeriodRange::monthRange(month.year(), month.month()), transactions);
    // Starting at 0 keeps `largest` at 0 when no day spends more than it refunds, so heat stays 0
    // rather than dividing by zero or a negative.
    qint64 largest = 0;
    for (const BucketTotal &b : buckets)
        largest = std::max(largest, b.netSpend());
    result.days.reserve(buckets.size());
    for (const BucketTotal &b : buckets) {
        CalendarDay day;
        day.date = b.start().toLocalTime().date();
        day.netSpend = b.netSpend();
        day.count = b.count();
        // For example, a day of 250 in a month whose largest day is 1000 gets heat 0.25; a day
        // with more refunds than spending gets a negative heat.
        day.heat = largest > 0 ? double(day.netSpend) / double(largest) : 0;
        day.future = day.date > today;
        result.total += day.netSpend;
        // Future days are left out, so only days up to today count as no-spend days.
        if (!day.future && day.netSpend < 1)
            ++result.noSpendDays;
        result.days.append(day);
    }
    return result;
}

QDate calendarMonthAfter(QDate shown, int step, QDate today)
{
    // `step` may be negative to go back; going forward is capped, so shown March with step 2 while
    // today is in April gives April 1st.
    const QDate first = QDate(shown.year(), shown.month(), 1).addMonths(step);
    const QDate last = QDate(today.year(), today.month(), 1);
    return first > last ? last : first;
}
