// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/export_file_name.h"

#include <QRegularExpression>

namespace {

QString periodPart(const PeriodSelection &selection, const QDateTime &now)
{
    if (selection.period() == ReportPeriod::allTime)
        return QStringLiteral("all");
    const PeriodRange range = selection.range(now);
    const QDate first = range.start().toLocalTime().date();
    const QDate end = range.end().toLocalTime().date();
    // A range running from the first of one month to the first of the next is named by the month
    // alone: 2025-03-01 to 2025-04-01 gives 2025-03. The longer form names its last day through
    // lastDate rather than end.
    if (first.day() == 1 && end.day() == 1 && first.addMonths(1) == end)
        return first.toString(QStringLiteral("yyyy-MM"));
    return first.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("-to-")
           + range.lastDate().toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace

QString exportSlug(const QString &walletName)
{
    static const QRegularExpression kRuns(QStringLiteral("[^a-z0-9]+"));
    static const QRegularExpression kEdges(QStringLiteral("^-+|-+$"));
    QString slug = walletName.toLower();
    // After lower-casing, each run of characters outside a-z and 0-9 becomes one dash, including
    // any non-ASCII letters. Dashes at either edge are then removed, so " My Salary Account! "
    // becomes my-salary-account.
    slug.replace(kRuns, QStringLiteral("-"));
    slug.remove(kEdges);
    return slug.isEmpty() ? QStringLiteral("wallet") : slug;
}

QString exportFileName(const QString &walletName, const PeriodSelection &selection, const QDateTime &now,
                       const QString &extension)
{
    // The prefix, the slug and the period are joined with dashes, and the extension follows the
    // dot.
    return QStringLiteral("kovani-") + exportSlug(walletName) + u'-' + periodPart(selection, now) + u'.' + extension;
}
