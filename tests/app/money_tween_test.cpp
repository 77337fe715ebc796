// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/money_tween.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Every value the tween shows until it comes to rest.
QList<qint64> countTo(MoneyTween &tween, qint64 target)
{
    // The lambda captures seen by reference. Disconnecting before returning keeps later setTarget
    // calls from writing into the local list after it is gone. qWaitFor gives the tween up to 5 s
    // to stop running.
    QList<qint64> seen;
    QObject::connect(&tween, &MoneyTween::shownChanged, &tween, [&] { seen.append(tween.shown()); });
    tween.setTarget(target);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !tween.running(); }, 5000));
    QObject::disconnect(&tween, &MoneyTween::shownChanged, &tween, nullptr);
    return seen;
}

} // namespace

TEST(MoneyTween, EasesOutCubicallyInWholeMinorUnits)
{
    // Further rows show that t above 1 is held at the target, and that from equal to to stays put.
    // For 1000 to −1000 at t 0.5: 1000 + (−2000 × 0.875) = −750.
    struct Case { qint64 from; qint64 to; qreal t; qint64 expected; };
    const Case cases[] = {
        {0, 1234, 0, 0},
        {0, 1234, 0.5, 1080},   // 1234 × (1 − 0.5³) = 1079.75
        {0, 1234, 1, 1234},
        {1000, -1000, 0.5, -750},
        {0, 1234, 1.5, 1234},
        {500, 500, 0.3, 500},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MoneyTween::valueAt(c.from, c.to, c.t), c.expected) << c.from << "→" << c.to << " at " << c.t;
}

TEST(MoneyTween, FirstValueIsShownDirectlyThenCountsFromWhatIsShown)
{
    MoneyTween tween;
    // The very first target is shown at once, with no animation running.
    tween.setTarget(0);
    EXPECT_EQ(tween.shown(), 0);
    EXPECT_FALSE(tween.running());

    const QList<qint64> seen = countTo(tween, 1234);
    ASSERT_GE(seen.size(), 3) << "it counts through values on the way";
    EXPECT_EQ(seen.last(), 1234);
    // Each value is at least the one before, so counting up never steps backwards.
    for (qsizetype i = 1; i < seen.size(); ++i)
        EXPECT_LE(seen[i - 1], seen[i]);
}

TEST(MoneyTween, ANewValueMidwayContinuesFromTheShownOne)
{
    MoneyTween tween;
    tween.setTarget(0);
    tween.setTarget(100000);
    // The wait until past 20000 makes sure the new target arrives while the count is midway.
    ASSERT_TRUE(QTest::qWaitFor([&] { return tween.shown() > 20000; }, 5000));
    const qint64 midway = tween.shown();
    QList<qint64> seen = countTo(tween, 200000);
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_GE(seen.first(), midway) << "no jump back to the old starting point";
    EXPECT_EQ(seen.last(), 200000);
}

TEST(MoneyTween, WithoutAnimationEveryValueIsShownAtOnce)
{
    MoneyTween tween;
    // With animation off, both targets are shown at once and the second simply replaces the first.
    tween.setAnimated(false);
    tween.setTarget(5);
    tween.setTarget(99999);
    EXPECT_EQ(tween.shown(), 99999);
    EXPECT_FALSE(tween.running());
}
