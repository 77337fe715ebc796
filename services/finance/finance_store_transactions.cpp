// SPDX-License-Identifier: GPL-3.0-or-later
// Transaction and wallet operations of the finance store.
#include "finance/finance_store.h"

#include "money/currencies.h"
#include "records/record_limits.h"
#include "records/uuid.h"
#include "util/rounding.h"

#include <cmath>

namespace {

// round(a / 10^from × rate × 10^to), at least 1; none when the result would not fit.
std::optional<qint64> convertAmount(qint64 amount, int fromDigits, int toDigits, double rate)
{
    // Worked through: 1234 minor units with 2 digits to a currency with 0 digits at rate 110 gives
    // 1234 / 100 × 110 × 1 = 1357.4.
    const double converted = double(amount) / std::pow(10.0, fromDigits) * rate * std::pow(10.0, toDigits);
    // 9.0e18 stays below the qint64 maximum of about 9.22e18, so any result that passes this check
    // fits once rounded; an infinite or NaN result gives none.
    if (!std::isfinite(converted) || std::fabs(converted) >= 9.0e18)
        return std::nullopt;
    // The result is never below 1: 3 minor units at rate 0.1 with equal digits gives 0.3, which
    // rounds to 0 and comes out as 1.
    return std::max<qint64>(roundHalfAwayFromZero(converted), 1);
}

} // namespace

void FinanceStore::addTransaction(const Transaction &t)
{
    // Each added record is copied with a fresh stamp before it is appended, and commit() then
    // writes the change.
    appendTransaction(t.copyWith(stamp()));
    commit();
}

void FinanceStore::addTransactions(const QList<Transaction> &list)
{
    // One stamp is shared by the whole batch, so every record of it carries the same instant.
    const Instant s = stamp();
    m_transactions.expectAppends(list.size());
    // Resetting m_order means the order is sorted from scratch later instead of being updated for
    // each appended record.
    if (list.size() > kIncrementalLimit)
        m_order.reset(); // sorting once costs less than placing many records one by one
    for (const Transaction &t : list)
        appendTransaction(t.copyWith(s));
    commit();
}

void FinanceStore::updateTransaction(const Transaction &t)
{
    // An unknown id changes nothing and commits nothing.
    const qsizetype i = indexOf(m_transactions, t.id);
    if (i < 0)
        return;
    // The caller's record replaces the whole stored one, at the same index and so at the same list
    // position.
    replaceTransaction(i, t.copyWith(stamp()));
    commit();
}

void FinanceStore::deleteTransaction(const QString &id)
{
    const qsizetype i = indexOf(m_transactions, id);
    if (i < 0)
        return;
    // Deleting only sets the flag; the record stays in the list, which is what lets
    // restoreTransaction() clear it again.
    replaceTransaction(i, m_transactions.at(i).copyWith(stamp(), {.deleted = true}));
    commit();
}

void FinanceStore::restoreTransaction(const Transaction &t)
{
    const qsizetype i = indexOf(m_transactions, t.id);
    if (i < 0)
        return;
    // Only the id of `t` is used; the stored record is restored with its own fields, not with
    // those of `t`.
    replaceTransaction(i, m_transactions.at(i).copyWith(stamp(), {.deleted = false}));
    commit();
}

Wallet FinanceStore::addWallet(const QString &currency, const QString &name, std::optional<int> color)
{
    // The colour and sort order follow from this list: with 3 wallets, the last having sortOrder
    // 7, the new wallet gets nextWalletColour(3) unless a colour is given, and sortOrder 8.
    const QList<Wallet> live = wallets();
    Wallet w;
    w.id = newUuid();
    w.name = name.trimmed();
    w.currency = currency;
    w.color = color.value_or(RecordLimits::nextWalletColour(live.size()));
    w.sortOrder = live.isEmpty() ? 0 : live.last().sortOrder + 1;
    w.updatedAt = stamp();
    m_wallets.append(w);
    // The new wallet becomes the active one.
    m_activeWalletId = w.id;
    commit();
    return w;
}

void FinanceStore::updateWallet(const QString &id, int color, const QString &name)
{
    const qsizetype i = indexOf(m_wallets, id);
    if (i < 0)
        return;
    m_wallets.replace(i, m_wallets.at(i).copyWith(stamp(), {.name = name.trimmed(), .color = color}));
    commit();
}

bool FinanceStore::changeWalletCurrency(const QString &id, const QString &to, double rate)
{
    const qsizetype wi = indexOf(m_wallets, id);
    // Unknown and deleted wallets are refused, as is a rate that is not finite or not above zero.
    if (wi < 0 || m_wallets.at(wi).deleted)
        return false;
    if (!std::isfinite(rate) || rate <= 0)
        return false;
    const QString from = m_wallets.at(wi).currency;
    // The same currency returns true without touching or committing anything, whatever the rate.
    if (from == to)
        return true;
    // Both currencies must be supported, because their digit counts are needed for the conversion.
    if (!Currencies::isSupported(from) || !Currencies::isSupported(to))
        return false;
    const int f = Currencies::info(from).digits;
    const int t = Currencies::info(to).digits;

    // Convert everything first so that an amount too large to convert leaves all records untouched.
    QList<std::pair<qsizetype, Transaction>> transactions;
    QList<std::pair<qsizetype, Budget>> budgets;
    QList<std::pair<qsizetype, Goal>> goals;
    const Instant s = stamp();
    // Every transaction of the wallet is converted, including deleted ones.
    for (qsizetype i = 0; i < m_transactions.size(); ++i) {
        const Transaction &tx = m_transactions.at(i);
        if (tx.walletId != id)
            continue;
        const auto amount = convertAmount(tx.amountMinor, f, t, rate);
        if (!amount)
            return false;
        transactions.append({i, tx.copyWith(s, {.amountMinor = *amount, .currency = to})});
    }
    for (qsizetype i = 0; i < m_budgets.size(); ++i) {
        const Budget &b = m_budgets.at(i);
        if (b.walletId != id)
            continue;
        const auto limit = convertAmount(b.monthlyLimitMinor, f, t, rate);
        if (!limit)
            return false;
        budgets.append({i, b.copyWith({.monthlyLimitMinor = *limit, .currency = to, .updatedAt = s})});
    }
    for (qsizetype i = 0; i < m_goals.size(); ++i) {
        const Goal &g = m_goals.at(i);
        if (g.walletId != id)
            continue;
        const auto target = convertAmount(g.targetMinor, f, t, rate);
        // A saved amount of zero stays zero, because convertAmount() would raise it to 1.
        const auto saved = g.savedMinor == 0 ? std::optional<qint64>(0)
                                              : convertAmount(g.savedMinor, f, t, rate);
        if (!target || !saved)
            return false;
        goals.append({i, g.copyWith({.targetMinor = *target, .savedMinor = *saved, .currency = to, .updatedAt = s})});
    }
    // Writing starts only after every conversion has succeeded, and every changed record gets the
    // same stamp `s`.
    m_wallets.replace(wi, m_wallets.at(wi).copyWith(s, {.currency = to}));
    for (const auto &[i, tx] : std::as_const(transactions))
        m_transactions.replace(i, tx);
    for (const auto &[i, b] : std::as_const(budgets))
        m_budgets.replace(i, b);
    for (const auto &[i, g] : std::as_const(goals))
        m_goals.replace(i, g);
    commit();
    return true;
}

bool FinanceStore::deleteWallet(const QString &id)
{
    // The check runs before the id is looked up, so the last remaining wallet can never be
    // deleted.
    if (wallets().size() <= 1)
        return false;
    const Instant s = stamp();
    const qsizetype wi = indexOf(m_wallets, id);
    if (wi < 0)
        return false;
    m_wallets.replace(wi, m_wallets.at(wi).copyWith(s, {.deleted = true}));
    // The wallet's records are soft-deleted along with it, with the same stamp; records that are
    // already deleted are skipped, so their stamps stay as they were.
    for (qsizetype i = 0; i < m_transactions.size(); ++i) {
        const Transaction &t = m_transactions.at(i);
        if (t.walletId == id && !t.deleted)
            m_transactions.replace(i, t.copyWith(s, {.deleted = true}));
    }
    for (qsizetype i = 0; i < m_budgets.size(); ++i) {
        const Budget &b = m_budgets.at(i);
        if (b.walletId == id && !b.deleted)
            m_budgets.replace(i, b.copyWith({.updatedAt = s, .deleted = true}));
    }
    for (qsizetype i = 0; i < m_goals.size(); ++i) {
        const Goal &g = m_goals.at(i);
        if (g.walletId == id && !g.deleted)
            m_goals.replace(i, g.copyWith({.updatedAt = s, .deleted = true}));
    }
    // When the deleted wallet was the active one, no wallet is left active.
    if (m_activeWalletId == id)
        m_activeWalletId.reset();
    commit();
    return true;
}

void FinanceStore::setActiveWallet(const QString &id)
{
    const qsizetype i = indexOf(m_wallets, id);
    // Only a live wallet can become active; any other id leaves the current choice as it is.
    if (i < 0 || m_wallets.at(i).deleted)
        return;
    m_activeWalletId = id;
    commit(false);
}

int FinanceStore::transactionCountFor(const QString &walletId) const
{
    int n = 0;
    // Deleted records are not counted.
    for (const Transaction &t : m_transactions.records()) {
        if (t.walletId == walletId && !t.deleted)
            ++n;
    }
    return n;
}
