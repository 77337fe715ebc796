// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_date.h"

#include <QLocale>

QString FormDate::label(const QDate &day)
{
    // The fixed English locale keeps month names stable: 3 March 2025 gives "Mar 3, 2025".
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(day, QStringLiteral("MMM d, yyyy"));
}

QDateTime FormDate::onDay(const QDateTime &when, const QDate &day)
{
    // The whole time of day carries over, seconds included.
    return QDateTime(day, when.time());
}
