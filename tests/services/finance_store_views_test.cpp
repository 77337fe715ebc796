// SPDX-License-Identifier: GPL-3.0-or-later
#include "ledger_fixtures.h"

#include <QRandomGenerator>

#include <algorithm>

#include <gtest/gtest.h>

using namespace Fixtures;

namespace {

// What the views must show, computed the slow way from the stored list.
QStringList expectedIds(const FinanceStore &s, const std::optional<QString> &wallet)
{
    QList<Transaction> live;
    for (const Transaction &t : s.storedTransactions()) {
        if (!t.deleted && (!wallet || t.walletId == *wallet))
            live.append(t);
    }
    std::stable_sort(live.begin(), live.end(),
                     [](const Transaction &a, const Transaction &b) { return a.occurredAt > b.occurredAt; });
    QStringList ids;
    for (const Transaction &t : std::as_const(live))
        ids << t.id;
    return ids;
}

QStringList idsOf(const TransactionView &view)
{
    QStringList ids;
    for (const Transaction &t : view)
        ids << t.id;
    return ids;
}

// The sort order is kept up to date in place for single changes and rebuilt after
// others; either way the views must equal a full sort after every operation.
TEST(FinanceStoreViews, StayEqualToAFullSortThroughRandomChanges)
{
    Ledger l;
    FinanceStore &s = *l.store;
    const QString a = s.addWallet(QStringLiteral("INR"), QStringLiteral("A")).id;
    const QString b = s.addWallet(QStringLiteral("INR"), QStringLiteral("B")).id;
    QRandomGenerator rng(7);
    // Few distinct times, so that ties (kept in list order) happen often.
    const auto someTime = [&] { return local(2025, 3, 1 + int(rng.bounded(5)), 8 + int(rng.bounded(3))); };

    for (int step = 0; step < 600; ++step) {
        const auto &stored = s.storedTransactions();
        const int op = stored.isEmpty() ? 0 : int(rng.bounded(7));
        const Transaction pick = stored.isEmpty() ? Transaction() : stored.at(rng.bounded(int(stored.size())));
        switch (op) {
        case 0:
        case 1:
            (void)s.transactions(); // sometimes the order exists before a change, sometimes not
            s.addTransaction(transaction(rng.bounded(2) ? a : b, 1 + rng.bounded(1000), someTime()));
            break;
        case 2:
            s.updateTransaction(pick.copyWith(Instant(), {.occurredAt = someTime()}));
            break;
        case 3:
            s.deleteTransaction(pick.id);
            break;
        case 4:
            s.restoreTransaction(pick);
            break;
        case 5:
            s.setActiveWallet(rng.bounded(2) ? a : b);
            break;
        case 6:
            s.addTransactions({transaction(a, 5, someTime()), transaction(b, 6, someTime())});
            break;
        }
        ASSERT_EQ(idsOf(s.allTransactions()), expectedIds(s, std::nullopt)) << "step " << step;
        ASSERT_EQ(idsOf(s.transactions()), expectedIds(s, s.activeWalletId())) << "step " << step;
        const QString other = s.activeWalletId() == a ? b : a;
        ASSERT_EQ(idsOf(s.transactionsOf(other)), expectedIds(s, other)) << "step " << step;
    }
}

TEST(FinanceStoreViews, ViewGivesRecordsByPositionAndAsAList)
{
    Ledger l;
    FinanceStore &s = *l.store;
    const QString w = s.addWallet(QStringLiteral("INR"), QStringLiteral("A")).id;
    s.addTransactions({transaction(w, 1, local(2025, 1, 1)), transaction(w, 2, local(2025, 2, 1))});
    const TransactionView view = s.transactions();
    ASSERT_EQ(view.size(), 2);
    EXPECT_EQ(view.first().amountMinor, 2);
    EXPECT_EQ(view.last().amountMinor, 1);
    EXPECT_EQ(view[1].amountMinor, 1);
    EXPECT_EQ(view.end() - view.begin(), 2);
    const QList<Transaction> kept = view.toList();
    s.deleteTransaction(kept.first().id);
    EXPECT_EQ(kept.size(), 2); // a list taken from a view outlives changes
    EXPECT_EQ(s.transactions().size(), 1);
}

} // namespace
