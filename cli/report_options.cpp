// SPDX-License-Identifier: GPL-3.0-or-later
#include "report_options.h"

namespace ReportOptions {

std::optional<PeriodSelection> parsePeriod(const QString &text)
{
    static const QList<std::pair<QLatin1StringView, ReportPeriod>> kNames = {
        {QLatin1StringView("all"), ReportPeriod::allTime},
        {QLatin1StringView("today"), ReportPeriod::today},
        {QLatin1StringView("this-week"), ReportPeriod::thisWeek},
        {QLatin1StringView("this-month"), ReportPeriod::thisMonth},
        {QLatin1StringView("last-month"), ReportPeriod::previousMonth},
        {QLatin1StringView("last-3-months"), ReportPeriod::last3Months},
        {QLatin1StringView("this-year"), ReportPeriod::thisYear},
    };
    // Names must match exactly, with case; anything else is tried as a range of days.
    for (const auto &[name, period] : kNames) {
        if (text == name)
            return PeriodSelection(period);
    }
    const QStringList days = text.split(QLatin1String(".."));
    // Text with no "..", or with more than one, is not a range.
    if (days.size() != 2)
        return std::nullopt;
    const QDate first = QDate::fromString(days.at(0), QStringLiteral("yyyy-MM-dd"));
    const QDate last = QDate::fromString(days.at(1), QStringLiteral("yyyy-MM-dd"));
    // A range whose end comes before its start is refused; equal days make a one-day range.
    if (!first.isValid() || !last.isValid() || last < first)
        return std::nullopt;
    return PeriodSelection::custom(first, last);
}

QString localMinute(const QDateTime &at)
{
    // The T is quoted so it is printed as a letter rather than read as a format field; the
    // readable record lines use a space there instead.
    return at.toLocalTime().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm"));
}

} // namespace ReportOptions
