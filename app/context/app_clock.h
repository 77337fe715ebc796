// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>

class Clock;
class QObject;

namespace AppClock {
// Local "now" for a QML-made object: the given clock when there is one, else the ledger's clock
// of the engine the object lives in, else the system's.
[[nodiscard]] QDateTime localNow(const QObject *object, const Clock *clock = nullptr);
} // namespace AppClock
