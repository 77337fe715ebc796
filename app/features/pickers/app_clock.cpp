// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_clock.h"

#include "app_services/app_services.h"
#include "finance/finance_store.h"
#include "startup/app_context.h"
#include "time/clock.h"

#include <QQmlEngine>

namespace AppClock {

// The explicit clock wins, then the clock of the store reached through the object's QML engine,
// then the system time; every result is turned to local time.
QDateTime localNow(const QObject *object, const Clock *clock)
{
    if (clock)
        return clock->now().toLocal();
    if (AppContext *context = AppContext::of(qmlEngine(object)))
        return context->services().store().clock().now().toLocal();
    return QDateTime::currentDateTime();
}

} // namespace AppClock
