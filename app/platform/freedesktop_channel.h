// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notification_channel.h"

// Notifications through the freedesktop notification service on the session bus (Linux and the
// other free desktops). Without Qt's D-Bus module there is no service.
class FreedesktopChannel final : public NotificationChannel
{
public:
    // `busAddress` empty: the user's session bus.
    explicit FreedesktopChannel(QString busAddress = {});

    bool available(QString *error = nullptr) override;
    void show(const QString &title, const QString &body) override;

private:
    QString m_busAddress;
};
