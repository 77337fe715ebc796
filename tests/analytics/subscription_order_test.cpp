// SPDX-License-Identifier: GPL-3.0-or-later
#include "analytics/subscription_detection.h"

#include <gtest/gtest.h>

namespace {

Transaction charge(const char *id, qint64 amount, QDate day)
{
    Transaction t;
    t.id = QString::fromLatin1(id);
    t.walletId = QStringLiteral("w");
    t.amountMinor = amount;
    t.currency = QStringLiteral("INR");
    t.categoryId = QStringLiteral("subscriptions");
    t.merchant = QStringLiteral("Streamly");
    t.occurredAt = Instant::fromDateTime(QDateTime(day, QTime(9, 0), Qt::LocalTime));
    return t;
}

// The store hands transactions newest first (equal times in list order); detection
// must read them exactly as it reads the same charges oldest first.
TEST(SubscriptionOrder, NewestFirstInputGivesTheSameResult)
{
    QList<Transaction> list;
    for (int m = 1; m <= 5; ++m)
        list.append(charge("c", 49900, QDate(2025, m, 5)));
    // Two charges at the same moment: the first in the list stands for the day.
    list.append(charge("tie-a", 54900, QDate(2025, 6, 5)));
    list.append(charge("tie-b", 10000, QDate(2025, 6, 5)));
    const Instant now = Instant::fromDateTime(QDateTime(QDate(2025, 6, 20), QTime(12, 0), Qt::LocalTime));

    const QList<DetectedSubscription> oldestFirst = detectSubscriptions(TransactionView::of(list), now);
    const QList<DetectedSubscription> newestFirst =
        detectSubscriptions(TransactionView(&list, {5, 6, 4, 3, 2, 1, 0}), now);
    ASSERT_EQ(oldestFirst.size(), 1);
    ASSERT_EQ(newestFirst.size(), 1);
    EXPECT_EQ(oldestFirst.first().amountMinor, 54900);
    EXPECT_EQ(newestFirst.first().amountMinor, oldestFirst.first().amountMinor);
    EXPECT_EQ(newestFirst.first().previousAmountMinor, oldestFirst.first().previousAmountMinor);
    EXPECT_EQ(newestFirst.first().nextDate, oldestFirst.first().nextDate);
}

} // namespace
