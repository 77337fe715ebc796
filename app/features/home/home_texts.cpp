// SPDX-License-Identifier: GPL-3.0-or-later
#include "home_texts.h"

#include <QLocale>

#include <array>

namespace HomeTexts {

// The hour is not range-checked. Anything below 12, negatives included, gets the morning phrase,
// and anything from 17 up gets the evening phrase. For example, 16 gives "Good afternoon" and 17
// gives "Good evening".
QString greeting(int hour, const QString &displayName)
{
    const QString phrase = hour < 12 ? QStringLiteral("Good morning")
                           : hour < 17 ? QStringLiteral("Good afternoon")
                                       : QStringLiteral("Good evening");
    const QString trimmed = displayName.trimmed();
    // After trimming, section splits only on a space character, so a name like "  Sam  Lee "
    // becomes "Sam". A name made only of whitespace becomes empty, and the greeting then has no
    // comma.
    const QString first = trimmed.section(u' ', 0, 0);
    return first.isEmpty() ? phrase : phrase + QStringLiteral(", ") + first;
}

QString walletLine(const QString &walletName)
{
    return walletName.isEmpty() ? QString() : walletName + QStringLiteral(" dashboard");
}

std::pair<QColor, QColor> heroGradient(int colorIndex)
{
    // Eight start/end pairs, built once on first call; heroGradient returns them in that order.
    static const std::array<std::pair<QRgb, QRgb>, 8> kGradients = {{
        {0x1D4ED8, 0x0B1B3F}, {0x0F766E, 0x134E4A}, {0x4F46E5, 0x312E81}, {0xB45309, 0x78350F},
        {0xBE185D, 0x831843}, {0x6D28D9, 0x4C1D95}, {0x15803D, 0x14532D}, {0x475569, 0x1E293B},
    }};
    const int n = int(kGradients.size());
    // The double modulo keeps negative indexes in range: -1 gives ((-1 % 8) + 8) % 8 = 7, and 10
    // gives 2.
    const auto &entry = kGradients[size_t(((colorIndex % n) + n) % n)];
    return {QColor(entry.first), QColor(entry.second)};
}

QString transactionCount(qint64 count)
{
    // Only exactly 1 is singular, so 0 gives "0 transactions".
    return QString::number(count) + (count == 1 ? QStringLiteral(" transaction") : QStringLiteral(" transactions"));
}

QString dueLabel(qint64 days, QDate date)
{
    if (days < 0)
        return QStringLiteral("late");
    if (days == 0)
        return QStringLiteral("today");
    // Days from 1 to 7 give "in N d". From 8 on, only `date` is used, and it is written in fixed
    // US English whatever the system locale, so 8 days to Mar 9 gives "Mar 9".
    if (days <= 7)
        return QStringLiteral("in %1 d").arg(days);
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(date, QStringLiteral("MMM d"));
}

} // namespace HomeTexts

namespace GlanceTileInfo {

QString caption(GlanceTile tile)
{
    switch (tile) {
    case GlanceTile::today: return QStringLiteral("Spent today");
    case GlanceTile::yesterday: return QStringLiteral("Spent yesterday");
    case GlanceTile::week: return QStringLiteral("Spent this week");
    case GlanceTile::month: return QStringLiteral("Spent this month");
    case GlanceTile::year: return QStringLiteral("Spent this year");
    }
    // Reached only for a value outside the five tiles, such as a cast integer; the caption is then
    // empty, and icon and tone behave the same way.
    return {};
}

QString icon(GlanceTile tile)
{
    switch (tile) {
    case GlanceTile::today: return QStringLiteral("today");
    case GlanceTile::yesterday: return QStringLiteral("history");
    case GlanceTile::week: return QStringLiteral("date_range");
    case GlanceTile::month: return QStringLiteral("calendar_month");
    case GlanceTile::year: return QStringLiteral("event_note");
    }
    return {};
}

QString tone(GlanceTile tile)
{
    switch (tile) {
    case GlanceTile::today: return QStringLiteral("expense");
    case GlanceTile::yesterday: return QStringLiteral("accent");
    case GlanceTile::week: return QStringLiteral("warning");
    case GlanceTile::month: return QStringLiteral("primary");
    case GlanceTile::year: return QStringLiteral("refund");
    }
    return {};
}

PeriodSelection period(GlanceTile tile, QDate today)
{
    switch (tile) {
    case GlanceTile::today: return PeriodSelection(ReportPeriod::today);
    // Only yesterday carries its own dates, both set to the day before `today`. The other tiles
    // return named periods with no dates attached.
    case GlanceTile::yesterday: return PeriodSelection::custom(today.addDays(-1), today.addDays(-1));
    case GlanceTile::week: return PeriodSelection(ReportPeriod::thisWeek);
    case GlanceTile::month: return PeriodSelection(ReportPeriod::thisMonth);
    case GlanceTile::year: return PeriodSelection(ReportPeriod::thisYear);
    }
    // An unknown tile totals this month.
    return PeriodSelection(ReportPeriod::thisMonth);
}

} // namespace GlanceTileInfo
