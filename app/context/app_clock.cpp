// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_clock.h"

#include "app_context.h"
#include "time/clock.h"

#include <QQmlEngine>

namespace AppClock {

QDateTime localNow(const QObject *object, const Clock *clock)
{
    if (clock)
        return clock->now().toLocal();
    // qmlEngine yields none for an object QML did not make, and that case falls through to the
    // system clock.
    if (AppContext *context = AppContext::of(qmlEngine(object)))
        return context->now();
    return QDateTime::currentDateTime();
}

} // namespace AppClock
