// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop_notifier.h"

#include <QDateTime>

#include <gtest/gtest.h>

TEST(DesktopNotifier, KeepsOnePendingNotificationPerId)
{
    // The notifier is default-constructed and initialise is never called. Scheduling and
    // cancelling only need its own bookkeeping.
    DesktopNotifier notifier;
    const Instant inAnHour = Instant::fromMilliseconds(QDateTime::currentMSecsSinceEpoch() + 3'600'000);
    ASSERT_TRUE(notifier.schedule(7100, inAnHour, QStringLiteral("Kovani"), QStringLiteral("Log today")));
    // Scheduling id 7100 a second time replaces the first entry instead of adding another, so two
    // ids leave a count of 2.
    ASSERT_TRUE(notifier.schedule(7100, inAnHour, QStringLiteral("Kovani"), QStringLiteral("Again")));
    ASSERT_TRUE(notifier.schedule(7101, inAnHour, QStringLiteral("Kovani"), QStringLiteral("Tomorrow")));
    EXPECT_EQ(notifier.pending(), 2);
    notifier.cancel(7100);
    // Cancelling an id that was never scheduled does nothing, so the count stays at 1.
    notifier.cancel(4242);
    EXPECT_EQ(notifier.pending(), 1);
}

TEST(DesktopNotifier, RefusesMomentsBeyondWhatATimerCanWaitFor)
{
    DesktopNotifier notifier;
    // 40 days is 3,456,000,000 ms, which is more than 2,147,483,647, the largest interval an
    // int-based timer can hold.
    const Instant farAhead = Instant::fromMilliseconds(QDateTime::currentMSecsSinceEpoch() + 40LL * 24 * 3600 * 1000);
    QString error;
    EXPECT_FALSE(notifier.schedule(7100, farAhead, QStringLiteral("Kovani"), QString(), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(notifier.pending(), 0);
}
