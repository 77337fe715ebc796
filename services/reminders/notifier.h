// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "time/instant.h"

#include <QString>

// The platform's local notification service: desktop notifications that fire at a set moment.
class Notifier
{
public:
    virtual ~Notifier() = default;

    // Connects to the service and asks for permission to notify. Safe to call again,
    // for example after the user changed the system's notification settings.
    // On failure returns false and, when `error` is given, says why.
    virtual bool initialise(QString *error = nullptr) = 0;

    // Withdraws a pending notification; an id with nothing pending is ignored.
    virtual void cancel(int id) = 0;

    // Puts a notification up at `at`, replacing any pending one under `id`.
    virtual bool schedule(int id, Instant at, const QString &title, const QString &body,
                          QString *error = nullptr) = 0;
};
