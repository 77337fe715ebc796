// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app_export.h"

#include <QDate>
#include <QObject>
#include <QTimer>

#include <functional>

// Tells when the local day of "now" moves on while the program stays open: at midnight, or
// when the computer wakes up on a later day. Looks every half minute (a sleeping computer
// runs no timers, so the first look after waking sees the new day).
class KOVANI_APP_EXPORT DayWatch : public QObject
{
    Q_OBJECT

public:
    using Now = std::function<QDateTime()>;

    explicit DayWatch(Now now, QObject *parent = nullptr);

    [[nodiscard]] QDate today() const { return m_today; }
    // Looks at the clock now; emits dayChanged() when the day moved.
    void check();

Q_SIGNALS:
    void dayChanged();

private:
    Now m_now;
    QDate m_today;
    QTimer m_timer;
};
