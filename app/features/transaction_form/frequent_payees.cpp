// SPDX-License-Identifier: GPL-3.0-or-later
#include "frequent_payees.h"

#include <QHash>

#include <algorithm>

QList<Transaction> FrequentPayees::of(const TransactionView &transactions, TransactionType formType, Instant now)
{
    // Refunds, and every other type but income, count as expenses here.
    const TransactionType wanted = formType == TransactionType::income ? TransactionType::income
                                                                        : TransactionType::expense;
    // 90 days of 86,400,000,000 microseconds each; the qint64 cast keeps the product in 64 bits.
    const Instant since = now.addMicroseconds(-qint64(kWindowDays) * 86'400'000'000LL);
    struct Group
    {
        Transaction newest;
        int count = 0;
    };
    // Groups in order of their newest transaction, since the view runs newest first.
    QList<Group> groups;
    QHash<QString, qsizetype> index;
    for (const Transaction &t : transactions) {
        // A transaction exactly at the window start is kept; only earlier ones are skipped.
        if (t.type != wanted || t.occurredAt < since)
            continue;
        // Trimmed and lowercased, so " Cafe" and "cafe" share a group; blank merchants are
        // skipped.
        const QString key = t.merchant.trimmed().toLower();
        if (key.isEmpty())
            continue;
        const auto found = index.constFind(key);
        if (found == index.constEnd()) {
            index.insert(key, groups.size());
            // The first one seen is the newest, since the view runs newest first; later ones only
            // raise the count.
            groups.append({t, 1});
        } else {
            ++groups[*found].count;
        }
    }
    // Payees seen only once in the window are dropped.
    groups.removeIf([](const Group &g) { return g.count < 2; });
    // The stable sort keeps equal counts in recency order: C with 4, then A and B with 3 each, A's
    // newest being later, gives C, A, B.
    std::stable_sort(groups.begin(), groups.end(), [](const Group &a, const Group &b) { return a.count > b.count; });
    QList<Transaction> payees;
    // At most kMaxPayees, six, are returned.
    for (qsizetype i = 0; i < std::min<qsizetype>(groups.size(), kMaxPayees); ++i)
        payees.append(groups[i].newest);
    return payees;
}
