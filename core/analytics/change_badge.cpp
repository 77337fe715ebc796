// SPDX-License-Identifier: GPL-3.0-or-later
#include "analytics/change_badge.h"

#include <QLocale>

#include <cmath>

ChangeBadge changeBadge(qint64 current, qint64 previous)
{
    // With nothing before, a current amount above zero is "New" and anything else a dash.
    if (previous <= 0)
        return current > 0 ? ChangeBadge{QStringLiteral("New"), ChangeBadge::Tone::fresh}
                           : ChangeBadge{QStringLiteral("—"), ChangeBadge::Tone::muted};
    const double ratio = double(current - previous) / double(previous);
    // A change within half a percent is "Same": 1000 to 1004 is 0.4 %.
    if (std::abs(ratio) <= 0.005)
        return {QStringLiteral("Same"), ChangeBadge::Tone::muted};
    const double percent = std::abs(ratio) * 100;
    // One decimal while the change is small enough for it to matter.
    static const QLocale c(QLocale::C);
    // 950 after 1000 gives 5.0 and "▼ 5.0%"; 1250 gives 25 and "▲ 25%".
    const QString number = c.toString(percent, 'f', percent < 10 ? 1 : 0);
    return ratio > 0 ? ChangeBadge{QStringLiteral("▲ ") + number + u'%', ChangeBadge::Tone::up}
                     : ChangeBadge{QStringLiteral("▼ ") + number + u'%', ChangeBadge::Tone::down};
}
