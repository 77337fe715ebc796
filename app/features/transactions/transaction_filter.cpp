// SPDX-License-Identifier: GPL-3.0-or-later
#include "transaction_filter.h"

#include "analytics/period_text.h"
#include "categories/categories.h"
#include "export/counted_as.h"

#include <QStringList>

QString TransactionFilter::searchText() const
{
    // Search compares this against merchant and note texts that the search index has already
    // lower-cased, so both sides go through toLower; a query of only spaces gives empty, which
    // means no search.
    return query.trimmed().toLower();
}

bool TransactionFilter::isFiltered() const
{
    // A blank query does not count, which matches searchText, and the period counts only when it
    // is not all time, the value a new filter starts with.
    return !query.trimmed().isEmpty() || type.has_value() || !categoryIds.isEmpty()
        || period.period() != ReportPeriod::allTime;
}

QString TransactionFilter::categoryLabel() const
{
    if (categoryIds.isEmpty())
        return QStringLiteral("All categories");
    if (categoryIds.size() == 1)
        return Categories::byId(*categoryIds.cbegin()).label;
    return QString::number(categoryIds.size()) + QStringLiteral(" categories");
}

QString TransactionFilter::description() const
{
    // The period always comes first, even for all time, so the description is never empty.
    QStringList parts{periodTitle(period)};
    if (type)
        parts << transactionTypeLabel(*type);
    if (!categoryIds.isEmpty())
        parts << categoryLabel();
    const QString search = query.trimmed();
    if (!search.isEmpty())
        parts << QStringLiteral("“") + search + QStringLiteral("”");
    return parts.join(QStringLiteral(" · "));
}
