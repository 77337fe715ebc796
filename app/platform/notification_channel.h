// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Where a desktop notification goes the moment it is due: the platform's own notification service.
class NotificationChannel
{
public:
    virtual ~NotificationChannel() = default;

    // Whether notifications can be shown now; when not and `error` is given, says why.
    virtual bool available(QString *error = nullptr) = 0;
    // Shows a notification at once. Delivery is not confirmed: a service that went away loses it.
    virtual void show(const QString &title, const QString &body) = 0;
};
