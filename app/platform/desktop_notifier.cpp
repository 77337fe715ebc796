// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop_notifier.h"

#include <QDateTime>
#include <QVariantMap>

#include <limits>

#ifdef KOVANI_HAS_DBUS
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#endif

namespace {
constexpr auto kService = "org.freedesktop.Notifications";
constexpr auto kPath = "/org/freedesktop/Notifications";
} // namespace

DesktopNotifier::DesktopNotifier(QObject *parent) : QObject(parent) {}

DesktopNotifier::~DesktopNotifier() = default;

bool DesktopNotifier::initialise(QString *error)
{
#ifdef KOVANI_HAS_DBUS
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected() && bus.interface() && bus.interface()->isServiceRegistered(QLatin1String(kService)))
        return true;
#endif
    if (error)
        *error = QStringLiteral("no notification service");
    return false;
}

void DesktopNotifier::cancel(int id)
{
    m_timers.remove(id);
}

bool DesktopNotifier::schedule(int id, Instant at, const QString &title, const QString &body, QString *error)
{
    const qint64 delay = std::max<qint64>(0, at.milliseconds() - QDateTime::currentMSecsSinceEpoch());
    if (delay > std::numeric_limits<int>::max()) {
        if (error)
            *error = QStringLiteral("too far ahead");
        return false;
    }
    auto timer = std::make_shared<QTimer>();
    timer->setSingleShot(true);
    timer->setTimerType(Qt::VeryCoarseTimer);
    connect(timer.get(), &QTimer::timeout, this, [this, id, title, body] {
        show(title, body);
        m_timers.remove(id);
    });
    timer->start(static_cast<int>(delay));
    m_timers.insert(id, std::move(timer));
    return true;
}

void DesktopNotifier::show(const QString &title, const QString &body)
{
#ifdef KOVANI_HAS_DBUS
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(kService), QLatin1String(kPath),
                                                       QLatin1String(kService), QStringLiteral("Notify"));
    call << QStringLiteral("Kovani") << 0u << QStringLiteral("kovani") << title << body << QStringList()
         << QVariantMap() << -1;
    QDBusConnection::sessionBus().call(call, QDBus::NoBlock);
#else
    Q_UNUSED(title);
    Q_UNUSED(body);
#endif
}
