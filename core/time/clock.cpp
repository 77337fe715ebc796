// SPDX-License-Identifier: GPL-3.0-or-later
#include "time/clock.h"

#include <chrono>

Instant SystemClock::now() const
{
    using namespace std::chrono;
    // Microseconds since 1970-01-01 UTC; duration_cast drops any finer precision the system clock
    // has.
    return Instant::fromMicroseconds(
        duration_cast<microseconds>(system_clock::now().time_since_epoch()).count());
}
