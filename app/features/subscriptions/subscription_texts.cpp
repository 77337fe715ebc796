// SPDX-License-Identifier: GPL-3.0-or-later
#include "subscription_texts.h"

#include <QLocale>

namespace SubscriptionTexts {

QString monthDay(QDate date)
{
    // A fixed US English locale keeps month abbreviations independent of the system locale; 3
    // March gives "Mar 3".
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(date, QStringLiteral("MMM d"));
}

QString dueText(qint64 days, QDate date)
{
    if (days < 0)
        return QStringLiteral("was due ") + monthDay(date);
    if (days == 0)
        return QStringLiteral("due today");
    if (days == 1)
        return QStringLiteral("due tomorrow");
    // Days 2 to 7 give a count, e.g. 4 gives "due in 4 days"; from 8 days on, the date is shown
    // instead.
    if (days <= 7)
        return QStringLiteral("due in %1 days").arg(days);
    return QStringLiteral("next ") + monthDay(date);
}

bool dueSoon(qint64 days)
{
    // Covers 0 to 3 days inclusive; negative days, for charges already past, are not flagged.
    return days >= 0 && days <= 3;
}

} // namespace SubscriptionTexts
