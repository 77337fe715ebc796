// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/reminders.h"

#include "fake_notifier.h"
#include "finance/finance_store.h"
#include "persistence/memory_preference_store.h"
#include "time/clock.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

// The test binary runs with TZ=Europe/London: clocks go forward on 2026-03-29 at 01:00
// and back on 2026-10-25 at 02:00.

namespace {

// Builds a wall-clock time in the test's local zone.
QDateTime local(int y, int m, int d, int h, int min)
{
    return QDateTime(QDate(y, m, d), QTime(h, min), Qt::LocalTime);
}

// Converts a local wall-clock time to the Instant the clock and transactions use.
Instant at(int y, int m, int d, int h, int min)
{
    return Instant::fromDateTime(local(y, m, d, h, min));
}

// The id is built from the milliseconds, so transactions at different moments get distinct ids.
Transaction spentAt(Instant when, bool deleted = false)
{
    Transaction t;
    t.id = QStringLiteral("t%1").arg(when.milliseconds());
    t.walletId = QStringLiteral("w");
    t.amountMinor = 100;
    t.currency = QStringLiteral("EUR");
    t.categoryId = QStringLiteral("food");
    t.occurredAt = when;
    t.deleted = deleted;
    return t;
}

// Collects the debug output, where the diagnostics go.
class MessageLog
{
public:
    // Installs the handler, remembering the one it replaces, and clears lines left from an earlier
    // log.
    MessageLog() : m_previous(qInstallMessageHandler(&MessageLog::handle)) { s_lines.clear(); }
    // Restores the previous handler so later tests print normally.
    ~MessageLog() { qInstallMessageHandler(m_previous); }
    [[nodiscard]] const QStringList &lines() const { return s_lines; }

private:
    static void handle(QtMsgType, const QMessageLogContext &, const QString &msg) { s_lines.append(msg); }
    // Static because a Qt message handler is a plain function with no object, so only one
    // MessageLog should be alive at a time.
    static inline QStringList s_lines;
    QtMessageHandler m_previous;
};

class RemindersTest : public ::testing::Test
{
protected:
    // Converts each scheduled instant to local time so it compares directly with local().
    [[nodiscard]] QList<QDateTime> pendingTimes() const
    {
        QList<QDateTime> times;
        for (const auto &s : notifier.pending())
            times.append(s.at.toLocal());
        return times;
    }

    // The fixed clock reads 20:00, an hour before the default 21:00 reminder.
    FixedClock clock{at(2026, 3, 4, 20, 0)};
    MemoryPreferenceStore financePrefs;
    // Declared after financePrefs and clock, which it uses, because members are built in
    // declaration order.
    std::unique_ptr<FinanceStore> store = FinanceStore::load(&financePrefs, &clock);
    MemoryPreferenceStore prefs;
    FakeNotifier notifier;
    // Built last, after prefs, notifier and clock.
    Reminders reminders{&prefs, &notifier, &clock};
};

TEST(RemindersSchedule, UpcomingTable)
{
    struct Case
    {
        const char *name;
        QDateTime now;
        bool loggedToday;
        int count;
        QDate first;
    };
    // Before 21:00 with nothing logged, today is included, giving 14 days. Otherwise the first day
    // is tomorrow, giving 13. Either way the last reminder is 13 days after today. A time exactly
    // at 21:00 counts as passed.
    const Case cases[] = {
        {"before the time, nothing logged", local(2026, 3, 4, 20, 0), false, 14, QDate(2026, 3, 4)},
        {"before the time, logged today", local(2026, 3, 4, 20, 0), true, 13, QDate(2026, 3, 5)},
        {"after the time", local(2026, 3, 4, 21, 30), false, 13, QDate(2026, 3, 5)},
        {"exactly at the time", local(2026, 3, 4, 21, 0), false, 13, QDate(2026, 3, 5)},
        {"end of the year", local(2026, 12, 31, 8, 0), false, 14, QDate(2026, 12, 31)},
    };
    for (const Case &c : cases) {
        const QList<QDateTime> times = Reminders::upcomingReminders(21, 0, c.loggedToday, c.now);
        ASSERT_EQ(times.size(), c.count) << c.name;
        EXPECT_EQ(times.first().date(), c.first) << c.name;
        for (qsizetype i = 0; i < times.size(); ++i) {
            EXPECT_EQ(times[i].date(), c.first.addDays(i)) << c.name;
            EXPECT_EQ(times[i].time(), QTime(21, 0)) << c.name;
        }
    }
    // An hour of 24 or a negative minute gives no reminders.
    EXPECT_TRUE(Reminders::upcomingReminders(24, 0, false, local(2026, 3, 4, 20, 0)).isEmpty());
    EXPECT_TRUE(Reminders::upcomingReminders(21, -1, false, local(2026, 3, 4, 20, 0)).isEmpty());
}

TEST(RemindersSchedule, KeepsTheWallClockTimeAcrossClockChanges)
{
    const QList<QDateTime> spring = Reminders::upcomingReminders(21, 0, false, local(2026, 3, 28, 20, 0));
    ASSERT_EQ(spring.size(), 14);
    for (qsizetype i = 0; i < spring.size(); ++i) {
        EXPECT_EQ(spring[i].date(), QDate(2026, 3, 28).addDays(i));
        EXPECT_EQ(spring[i].time(), QTime(21, 0));
    }
    // Before the spring change 21:00 local is 21:00 UTC; a day later it is 20:00 UTC. The gap is
    // therefore 23 hours, and the autumn gap is 25, while the wall-clock time stays 21:00.
    EXPECT_EQ(spring[0].toUTC().time(), QTime(21, 0)); // GMT
    EXPECT_EQ(spring[1].toUTC().time(), QTime(20, 0)); // BST from 29 March
    EXPECT_EQ(spring[0].secsTo(spring[1]), 23 * 3600);

    const QList<QDateTime> autumn = Reminders::upcomingReminders(21, 0, false, local(2026, 10, 24, 20, 0));
    EXPECT_EQ(autumn[1].date(), QDate(2026, 10, 25));
    EXPECT_EQ(autumn[1].time(), QTime(21, 0));
    EXPECT_EQ(autumn[0].secsTo(autumn[1]), 25 * 3600);
}

TEST(RemindersSchedule, TimeInTheSkippedHourStillFires)
{
    // 01:30 does not exist on 29 March; the clocks read 02:30 at that moment.
    const QList<QDateTime> times = Reminders::upcomingReminders(1, 30, false, local(2026, 3, 28, 20, 0));
    // At 20:00 the day before, 01:30 that day has passed, so 13 reminders start on the change day.
    ASSERT_EQ(times.size(), 13);
    EXPECT_TRUE(times[0].isValid());
    EXPECT_EQ(times[0].date(), QDate(2026, 3, 29));
    EXPECT_EQ(times[0].time(), QTime(2, 30));
    // Only the change day is moved to 02:30; the next day returns to 01:30.
    EXPECT_EQ(times[1].time(), QTime(1, 30));
}

TEST(RemindersLoggedOn, LocalCalendarDay)
{
    const Instant now = at(2026, 3, 4, 20, 0);
    struct Case
    {
        const char *name;
        QList<Transaction> newestFirst;
        bool expected;
    };
    // The list is newest first. A future entry does not end the search, a deleted entry never
    // counts, and local midnight belongs to its own day; 1000 microseconds earlier does not.
    const Case cases[] = {
        {"empty ledger", {}, false},
        {"at midnight", {spentAt(at(2026, 3, 4, 0, 0))}, true},
        {"just before midnight", {spentAt(at(2026, 3, 4, 0, 0).addMicroseconds(-1000))}, false},
        {"deleted today", {spentAt(at(2026, 3, 4, 9, 0), true)}, false},
        {"later today", {spentAt(at(2026, 3, 4, 23, 59))}, true},
        {"tomorrow, then yesterday", {spentAt(at(2026, 3, 5, 9, 0)), spentAt(at(2026, 3, 3, 9, 0))}, false},
        {"tomorrow, then today", {spentAt(at(2026, 3, 5, 9, 0)), spentAt(at(2026, 3, 4, 9, 0))}, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Reminders::loggedOn(c.newestFirst, now), c.expected) << c.name;

    // On the day the clocks go forward, 00:30 is still GMT and belongs to that day.
    EXPECT_TRUE(Reminders::loggedOn({spentAt(at(2026, 3, 29, 0, 30))}, at(2026, 3, 29, 22, 0)));
    // 23:30 the evening before is still the previous local day.
    EXPECT_FALSE(Reminders::loggedOn({spentAt(at(2026, 3, 28, 23, 30))}, at(2026, 3, 29, 22, 0)));
}

TEST(RemindersStoredTime, ReadsBackAsATimeOfDay)
{
    struct Case
    {
        PreferenceValue stored;
        QTime expected;
    };
    // Stored values are minutes since midnight, wrapped into 0 to 1439. 1500 becomes 60, which is
    // 01:00. -30 becomes 1410, which is 23:30. -1441 becomes 1439, which is 23:59. The smallest
    // qint64, -2^63, is 352 below a multiple of 1440, giving 05:52. A string falls back to 21:00.
    const Case cases[] = {
        {qint64(21 * 60), QTime(21, 0)},
        {qint64(7 * 60 + 5), QTime(7, 5)},
        {qint64(1500), QTime(1, 0)},
        {qint64(-30), QTime(23, 30)},
        {qint64(-1441), QTime(23, 59)},
        {std::numeric_limits<qint64>::min(), QTime(5, 52)},
        {QStringLiteral("20:00"), QTime(21, 0)}, // unreadable: the default
    };
    for (const Case &c : cases) {
        MemoryPreferenceStore prefs;
        prefs.seed(QStringLiteral("kovani.reminder.time"), c.stored);
        // Reading stored settings needs neither notifier nor clock.
        Reminders reminders(&prefs, nullptr, nullptr);
        reminders.init();
        EXPECT_EQ(reminders.time(), c.expected) << c.expected.toString().toStdString();
    }
}

TEST_F(RemindersTest, InitReadsTheSwitchAndNotifies)
{
    prefs.seed(QStringLiteral("kovani.reminder.enabled"), true);
    prefs.seed(QStringLiteral("kovani.reminder.time"), qint64(8 * 60 + 15));
    int changed = 0;
    QObject::connect(&reminders, &Reminders::changed, [&changed] { ++changed; });

    // One signal after loading both settings.
    reminders.init();

    EXPECT_TRUE(reminders.enabled());
    EXPECT_EQ(reminders.time(), QTime(8, 15));
    EXPECT_EQ(changed, 1);
}

TEST_F(RemindersTest, SchedulesFourteenThenThirteenOnceSomethingIsLogged)
{
    ASSERT_TRUE(reminders.setEnabled(true, *store));
    EXPECT_EQ(prefs.boolean(QStringLiteral("kovani.reminder.enabled")), true);
    // The signature tracks the switch, the time, today's date and whether something was logged
    // today.
    EXPECT_EQ(reminders.lastSignature(), QStringLiteral("true|21:0|2026-3-4|false"));
    ASSERT_EQ(notifier.pending().size(), 14);
    // Reminder ids start at 7100 and count up, one per day.
    EXPECT_EQ(notifier.pending().firstKey(), 7100);
    EXPECT_EQ(notifier.pending().lastKey(), 7113);
    EXPECT_EQ(pendingTimes().first(), local(2026, 3, 4, 21, 0));
    const FakeNotifier::Scheduled &first = notifier.pending().first();
    EXPECT_EQ(first.title, u"Anything to add today?");
    EXPECT_EQ(first.body, u"Note today's spending in Kovani while you still remember it.");

    // A transaction earlier today drops today's reminder, leaving 13 ids ending at 7112.
    store->addTransaction(spentAt(at(2026, 3, 4, 12, 0)));
    reminders.refresh(*store);

    EXPECT_EQ(reminders.lastSignature(), QStringLiteral("true|21:0|2026-3-4|true"));
    ASSERT_EQ(notifier.pending().size(), 13);
    EXPECT_EQ(notifier.pending().lastKey(), 7112);
    EXPECT_EQ(pendingTimes().first(), local(2026, 3, 5, 21, 0));

    // At 21:30 today's time has passed, so deleting the only transaction logged today still leaves
    // 13.
    clock.set(at(2026, 3, 4, 21, 30));
    store->deleteTransaction(store->allTransactions().first().id);
    reminders.refresh(*store);
    EXPECT_EQ(notifier.pending().size(), 13);
}

TEST_F(RemindersTest, RefreshWithoutChangesDoesNothingButANewDayDoes)
{
    ASSERT_TRUE(reminders.setEnabled(true, *store));
    notifier.clearLog();

    // An unchanged signature makes refresh skip both cancelling and scheduling.
    reminders.refresh(*store);
    EXPECT_EQ(notifier.scheduleCalls(), 0);
    EXPECT_TRUE(notifier.cancelled().isEmpty());

    // On a new day at 08:00 with nothing logged, refresh schedules the full 14 again.
    clock.set(at(2026, 3, 5, 8, 0));
    reminders.refresh(*store);
    EXPECT_EQ(notifier.scheduleCalls(), 14);
    EXPECT_EQ(pendingTimes().first(), local(2026, 3, 5, 21, 0));
}

TEST_F(RemindersTest, SetTimeStoresAndReschedulesEvenWhenUnchanged)
{
    ASSERT_TRUE(reminders.setEnabled(true, *store));
    notifier.clearLog();
    int changed = 0;
    QObject::connect(&reminders, &Reminders::changed, [&changed] { ++changed; });

    ASSERT_TRUE(reminders.setTime(QTime(21, 0), *store));
    // Setting the same time still cancels the whole range of 31 ids, reschedules and signals once.
    EXPECT_EQ(notifier.cancelled().size(), 31);
    EXPECT_EQ(notifier.scheduleCalls(), 14);
    EXPECT_EQ(changed, 1);

    // Seconds are dropped, and the time is stored as 19 × 60 + 45 = 1185 minutes.
    ASSERT_TRUE(reminders.setTime(QTime(19, 45, 30), *store));
    EXPECT_EQ(reminders.time(), QTime(19, 45));
    EXPECT_EQ(prefs.integer(QStringLiteral("kovani.reminder.time")), 19 * 60 + 45);
    ASSERT_EQ(notifier.pending().size(), 13) << "19:45 has passed today";
    EXPECT_EQ(pendingTimes().first(), local(2026, 3, 5, 19, 45));
}

TEST_F(RemindersTest, InvalidTimeIsRefused)
{
    int changed = 0;
    QObject::connect(&reminders, &Reminders::changed, [&changed] { ++changed; });
    // An invalid time leaves the default, the stored preferences and the signal untouched.
    EXPECT_FALSE(reminders.setTime(QTime(), *store));
    EXPECT_EQ(reminders.time(), QTime(21, 0));
    EXPECT_FALSE(prefs.contains(QStringLiteral("kovani.reminder.time")));
    EXPECT_EQ(changed, 0);
}

TEST_F(RemindersTest, RefusedPermissionChangesNothing)
{
    notifier.setInitFailure(QStringLiteral("denied by the user"));
    int changed = 0;
    QObject::connect(&reminders, &Reminders::changed, [&changed] { ++changed; });
    MessageLog log;

    // A failed permission request keeps the switch off, stores nothing and logs one line with the
    // reason.
    EXPECT_FALSE(reminders.setEnabled(true, *store));

    EXPECT_FALSE(reminders.enabled());
    EXPECT_FALSE(prefs.contains(QStringLiteral("kovani.reminder.enabled")));
    EXPECT_EQ(changed, 0);
    EXPECT_TRUE(notifier.pending().isEmpty());
    EXPECT_EQ(log.lines(), QStringList{QStringLiteral("Reminders: permission request failed: denied by the user")});
}

TEST_F(RemindersTest, NoNotificationServiceRefusesToTurnOn)
{
    // A missing notifier is treated as a failed permission request.
    Reminders orphan(&prefs, nullptr, &clock);
    MessageLog log;
    EXPECT_FALSE(orphan.setEnabled(true, *store));
    EXPECT_FALSE(orphan.enabled());
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines().first().startsWith(u"Reminders: permission request failed: "));
}

TEST_F(RemindersTest, SchedulingFailureIsRetriedOnTheNextRefresh)
{
    notifier.setScheduleFailure(QStringLiteral("service busy"));
    MessageLog log;

    // The switch stays on; only the signature stays empty, which makes each refresh try again.
    EXPECT_TRUE(reminders.setEnabled(true, *store)) << "the switch is on; only the scheduling failed";
    EXPECT_TRUE(reminders.enabled());
    EXPECT_EQ(reminders.lastSignature(), std::nullopt);
    // Every refresh tries again (start-up refreshes several times) but the log says it once.
    reminders.refresh(*store);
    reminders.refresh(*store);
    // The failure is logged once however many refreshes repeat it.
    EXPECT_EQ(log.lines(), QStringList{QStringLiteral("Reminders: could not schedule: service busy")});

    notifier.setScheduleFailure({});
    reminders.refresh(*store);
    EXPECT_EQ(notifier.pending().size(), 14);
    EXPECT_TRUE(reminders.lastSignature().has_value());
}

TEST_F(RemindersTest, TurningOffOnlyCancels)
{
    ASSERT_TRUE(reminders.setEnabled(true, *store));
    notifier.clearLog();

    // Turning off cancels ids 7100 to 7130 and schedules nothing, yet still records a signature
    // with the switch off.
    ASSERT_TRUE(reminders.setEnabled(false, *store));

    EXPECT_FALSE(reminders.enabled());
    EXPECT_EQ(prefs.boolean(QStringLiteral("kovani.reminder.enabled")), false);
    EXPECT_TRUE(notifier.pending().isEmpty());
    EXPECT_EQ(notifier.scheduleCalls(), 0);
    QList<int> all;
    for (int id = 7100; id <= 7130; ++id)
        all.append(id);
    EXPECT_EQ(notifier.cancelled(), all);
    EXPECT_EQ(reminders.lastSignature(), QStringLiteral("false|21:0|2026-3-4|false"));
}

TEST_F(RemindersTest, NoPreferenceStoreKeepsSettingsInMemory)
{
    // Without a preference store, settings still work and are kept in memory.
    Reminders inMemory(nullptr, &notifier, &clock);
    inMemory.init();
    ASSERT_TRUE(inMemory.setEnabled(true, *store));
    ASSERT_TRUE(inMemory.setTime(QTime(22, 0), *store));
    EXPECT_TRUE(inMemory.enabled());
    EXPECT_EQ(inMemory.time(), QTime(22, 0));
    EXPECT_EQ(notifier.pending().size(), 14);
}

} // namespace
