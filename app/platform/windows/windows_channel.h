// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notification_channel.h"
#include "shell_notification_area.h"

// Notifications on Windows through the shell's notification area (toasts on Windows 10 and 11).
class WindowsChannel final : public NotificationChannel
{
public:
    bool available(QString *error = nullptr) override;
    void show(const QString &title, const QString &body) override;

private:
    ShellNotificationArea m_area;
};
