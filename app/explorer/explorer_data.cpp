// SPDX-License-Identifier: GPL-3.0-or-later
#include "explorer_data.h"

#include "analytics/ledger_summary.h"
#include "analytics/period_range.h"

#include <QHash>

#include <algorithm>

ExplorerData ExplorerData::build(const TransactionView &transactions, const QString &currency,
                                 const PeriodRange &period, const QDateTime &now, const QSet<QString> &hidden)
{
    ExplorerData data;
    // The period's per-category summary feeds both the ranking and items.
    const LedgerSummary summary = LedgerSummary::build(currency, period, transactions);

    // Totals in order of first appearance: the period's own order, then the months'.
    QStringList seen;
    QHash<QString, qint64> rankTotal;
    QHash<QString, QList<qint64>> monthly;
    // note adds an amount to a category's ranking total. It appends the id to seen only on its
    // first appearance, so seen keeps first-appearance order for the stable sort below.
    auto note = [&](const QString &id, qint64 amount) {
        auto it = rankTotal.find(id);
        if (it == rankTotal.end()) {
            seen.append(id);
            rankTotal.insert(id, amount);
        } else {
            *it += amount;
        }
    };
    for (const CategoryAmount &entry : summary.byCategory())
        note(entry.categoryId, entry.amount);

    const QDate today = now.date();
    // Counting k from 5 down to 0 gives index 0 to the oldest month and index 5 to the current
    // one. today.month() - k can be 0 or negative (in February, k = 5 gives -3), and that value is
    // handed to PeriodRange::monthRange as is.
    for (int k = kMonths - 1; k >= 0; --k) {
        const int index = kMonths - 1 - k;
        const PeriodRange range = PeriodRange::monthRange(today.year(), today.month() - k);
        data.months.append(range.start().date());
        const LedgerSummary month = LedgerSummary::build(currency, range, transactions);
        for (const CategoryAmount &entry : month.byCategory()) {
            note(entry.categoryId, entry.amount);
            QList<qint64> &amounts = monthly[entry.categoryId];
            // resize pads with zeros, so a month in which a category spent nothing reads 0.
            amounts.resize(kMonths);
            amounts[index] = entry.amount;
        }
    }

    data.ranking = seen;
    // The ranking total counts the period's amount plus each monthly amount. For example, 300 in
    // the period plus 100 and 200 in two months ranks as 600. The stable sort puts the largest
    // first and keeps ties in first-appearance order.
    std::stable_sort(data.ranking.begin(), data.ranking.end(),
                     [&](const QString &a, const QString &b) { return rankTotal.value(a) > rankTotal.value(b); });

    // items keep the summary's own order, with hidden categories filtered out.
    for (const CategoryAmount &entry : summary.byCategory()) {
        if (!hidden.contains(entry.categoryId))
            data.items.append(entry);
    }
    for (const QString &id : std::as_const(data.ranking)) {
        if (hidden.contains(id))
            continue;
        // A category seen only in the period has no monthly entry, so it gets six zeros. Its total
        // is then 0, and it is dropped below.
        Series s{id, monthly.value(id, QList<qint64>(kMonths, 0)), 0};
        s.months.resize(kMonths);
        for (qint64 amount : std::as_const(s.months))
            s.total += amount;
        // A category whose six months net to 0 or less gets no line.
        if (s.total > 0)
            data.series.append(s);
    }
    return data;
}
