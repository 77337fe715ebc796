// SPDX-License-Identifier: GPL-3.0-or-later
// Reminders delivered for real: a private session bus, a small notification service on it that
// records what it is sent, and the notifier's clock moved by the test.
#include "platform/desktop_notifier.h"
#include "time/clock.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QVariantMap>

#include <gtest/gtest.h>

namespace {

struct Received
{
    QString app;
    QString summary;
    QString body;
};

// The freedesktop notification service, reduced to remembering each Notify call.
class RecordingNotifications : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    QList<Received> received;

public Q_SLOTS:
    // The parameters follow the freedesktop Notify call: app name, replaced id, icon, summary,
    // body, actions, hints and timeout. Only app, summary and body are kept. The returned id is
    // the new count, so ids start at 1 and never repeat.
    uint Notify(const QString &app, uint, const QString &, const QString &summary, const QString &body,
                const QStringList &, const QVariantMap &, int)
    {
        received.append({app, summary, body});
        return uint(received.size());
    }
    // Only the "body" capability is advertised, which is enough for the notifier to send a summary
    // with a body.
    QStringList GetCapabilities() { return {QStringLiteral("body")}; }
};

// A dbus-daemon of the test's own; stopped with the test.
class PrivateBus
{
public:
    PrivateBus()
    {
        // If dbus-daemon cannot be found, or it never prints its address, `address` stays empty.
        // The test asserts on that before going any further.
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty())
            return;
        // --nofork keeps the daemon as this process's child, so killing it stops the bus.
        // --print-address writes the bus address on stdout once the bus is listening.
        m_process.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        if (!m_process.waitForStarted() || !m_process.waitForReadyRead(5000))
            return;
        address = QString::fromUtf8(m_process.readLine()).trimmed();
    }
    ~PrivateBus()
    {
        // The named connections, the test's "recorder" among them, are dropped before the daemon
        // is killed, so none of them is left pointing at a dead bus.
        QDBusConnection::disconnectFromBus(QStringLiteral("recorder"));
        QDBusConnection::disconnectFromBus(QStringLiteral("kovani-notifications"));
        m_process.kill();
        m_process.waitForFinished();
    }

    QString address;

private:
    QProcess m_process;
};

} // namespace

TEST(DesktopNotifierBus, ShowsEachReminderAtItsMomentThroughTheService)
{
    PrivateBus bus;
    ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon did not start";
    // The clock starts at 20:00 UTC, one hour before the first reminder.
    FixedClock clock(Instant::parse(u"2026-12-15T20:00:00Z").value());
    DesktopNotifier notifier(&clock, bus.address);

    // Nobody offers notifications yet: the notifier says so.
    QString error;
    // Nothing has registered the notification service name on the private bus yet, so initialise
    // has to fail and fill in `error`.
    EXPECT_FALSE(notifier.initialise(&error));
    EXPECT_FALSE(error.isEmpty());

    QDBusConnection service = QDBusConnection::connectToBus(bus.address, QStringLiteral("recorder"));
    ASSERT_TRUE(service.isConnected());
    RecordingNotifications recorder;
    // The recorder's slots are exported at the standard object path, and then the well-known name
    // is claimed. Only after both steps can initialise succeed.
    ASSERT_TRUE(service.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &recorder,
                                       QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(service.registerService(QStringLiteral("org.freedesktop.Notifications")));
    ASSERT_TRUE(notifier.initialise(&error)) << error.toStdString();

    const Instant nine = Instant::parse(u"2026-12-15T21:00:00Z").value();
    ASSERT_TRUE(notifier.schedule(7100, nine, QStringLiteral("Anything to add today?"), QStringLiteral("Note it")));
    // This reminder is due exactly one day later: 24 × 3600 × 1,000,000 µs.
    ASSERT_TRUE(notifier.schedule(7101, nine.addMicroseconds(24LL * 3600 * 1000000), QStringLiteral("Tomorrow"),
                                  QStringLiteral("Later")));
    ASSERT_TRUE(notifier.schedule(7102, nine, QStringLiteral("Withdrawn"), QStringLiteral("Never")));
    // Reminder 7102 is cancelled before it falls due, so it must never reach the recorder, even
    // though it shares its moment with 7100.
    notifier.cancel(7102);

    // At 1 ms before nine nothing is due yet. The 300 ms wait gives any wrongly sent call time to
    // arrive over the bus.
    clock.set(nine.addMicroseconds(-1000));
    notifier.showDue();
    QTest::qWait(300);
    EXPECT_TRUE(recorder.received.isEmpty());

    clock.set(nine);
    notifier.showDue();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !recorder.received.isEmpty(); }, 5000));
    // The extra wait lets a second call, such as the cancelled 7102, arrive before the calls are
    // counted.
    QTest::qWait(200);
    ASSERT_EQ(recorder.received.size(), 1);
    EXPECT_EQ(recorder.received[0].app, QStringLiteral("Kovani"));
    EXPECT_EQ(recorder.received[0].summary, QStringLiteral("Anything to add today?"));
    EXPECT_EQ(recorder.received[0].body, QStringLiteral("Note it"));
    // Reminder 7101, due tomorrow, is the only one still pending.
    EXPECT_EQ(notifier.pending(), 1);
}

#include "desktop_notifier_bus_test.moc"
