// SPDX-License-Identifier: GPL-3.0-or-later
#include "account/device_headers.h"

#include "persistence/preference_store.h"

#include <QUrl>
#include <QUuid>

namespace {

// A plain function rather than a coroutine lambda: the frame must not refer to the closure.
QCoro::Task<ApiClient::Headers> headersFor(PreferenceStore *prefs)
{
    co_return DeviceHeaders::headers(*prefs);
}

} // namespace

QString DeviceHeaders::platformName()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("Windows");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("macOS");
#else
    return QStringLiteral("Linux");
#endif
}

QString DeviceHeaders::deviceName()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("Windows PC");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("Mac");
#else
    return QStringLiteral("Linux PC");
#endif
}

QString DeviceHeaders::deviceId(PreferenceStore &prefs)
{
    // A random identifier rather than the machine's own id: the service can tell this
    // computer's sessions apart without learning anything that identifies the hardware.
    const std::optional<QString> stored = prefs.text(kDeviceIdKey);
    if (stored && !QUuid::fromString(*stored).isNull())
        return *stored;
    const QString made = QUuid::createUuid().toString(QUuid::WithoutBraces);
    PreferenceBatch batch;
    batch.set(kDeviceIdKey, made);
    prefs.commit(std::move(batch));
    return made;
}

ApiClient::Headers DeviceHeaders::headers(PreferenceStore &prefs)
{
    return {{QByteArrayLiteral("X-Kovani-Device"), deviceId(prefs).toUtf8()},
            {QByteArrayLiteral("X-Kovani-Device-Name"), QUrl::toPercentEncoding(deviceName())}};
}

ApiClient::HeaderProvider DeviceHeaders::provider(PreferenceStore &prefs)
{
    return [&prefs] { return headersFor(&prefs); };
}
