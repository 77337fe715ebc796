// SPDX-License-Identifier: GPL-3.0-or-later
#include "freedesktop_channel.h"

#ifdef KOVANI_HAS_DBUS
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QVariantMap>
#endif

namespace {

#ifdef KOVANI_HAS_DBUS
// The notification service's bus name, and also the interface name that Notify is called on below.
constexpr auto kService = "org.freedesktop.Notifications";
constexpr auto kPath = "/org/freedesktop/Notifications";

// An empty address gives the user's session bus. Any other address is connected under one fixed
// connection name, so every call asks Qt for that same named connection.
QDBusConnection busAt(const QString &address)
{
    if (address.isEmpty())
        return QDBusConnection::sessionBus();
    return QDBusConnection::connectToBus(address, QStringLiteral("kovani-notifications"));
}
#endif

} // namespace

FreedesktopChannel::FreedesktopChannel(QString busAddress) : m_busAddress(std::move(busAddress)) {}

bool FreedesktopChannel::available(QString *error)
{
#ifdef KOVANI_HAS_DBUS
    QDBusConnection bus = busAt(m_busAddress);
    // Available only when the bus is connected and the notification service is registered on it. A
    // build without D-Bus support always falls through to the error below.
    if (bus.isConnected() && bus.interface() && bus.interface()->isServiceRegistered(QLatin1String(kService)))
        return true;
#endif
    if (error)
        *error = QStringLiteral("no notification service");
    return false;
}

void FreedesktopChannel::show(const QString &title, const QString &body)
{
#ifdef KOVANI_HAS_DBUS
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(kService), QLatin1String(kPath),
                                                       QLatin1String(kService), QStringLiteral("Notify"));
    // Notify's arguments in the freedesktop order: application name, replaces-id 0 (a new
    // notification), icon name, summary, body, no actions, no hints, and expire timeout -1 (the
    // server's default).
    call << QStringLiteral("Kovani") << 0u << QStringLiteral("kovani") << title << body << QStringList()
         << QVariantMap() << -1;
    // NoBlock sends the call without waiting for the reply, so neither the notification id nor an
    // error ever comes back here.
    busAt(m_busAddress).call(call, QDBus::NoBlock);
#else
    Q_UNUSED(title);
    Q_UNUSED(body);
#endif
}
