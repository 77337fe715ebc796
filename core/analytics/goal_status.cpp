// SPDX-License-Identifier: GPL-3.0-or-later
#include "analytics/goal_status.h"

#include "money/money.h"

#include <QLocale>

#include <algorithm>

namespace {

// A fixed English (US) locale, so month names never follow the system's locale.
QLocale english()
{
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

} // namespace

QString goalMonthText(const QDate &date)
{
    return english().toString(date, QStringLiteral("MMM yyyy"));
}

QString goalDateText(const QDate &date)
{
    return english().toString(date, QStringLiteral("MMM d, yyyy"));
}

QString goalStatusLine(const Goal &goal, const QDateTime &now)
{
    if (goal.isReached())
        return QStringLiteral("Reached. Well done!");
    // Clamped at zero, so a saved amount above the target never prints a negative amount to go.
    const qint64 left = std::max<qint64>(goal.targetMinor - goal.savedMinor, 0);
    const QString toGo = Money::format(left, goal.currency) + QStringLiteral(" to go");
    const QDate today = now.toLocalTime().date();
    const auto monthly = goal.monthlyNeeded(today);
    // Without a monthly figure only the amount left is shown; the target date is read only past
    // this point.
    if (!monthly)
        return toGo;
    // A target date already behind today gets no monthly plan, just a note that it has passed.
    if (*goal.targetDate < today)
        return toGo + QStringLiteral(" · the date has passed");
    return QStringLiteral("Save ") + Money::format(*monthly, goal.currency) + QStringLiteral(" a month to reach it by ")
           + goalMonthText(*goal.targetDate);
}
