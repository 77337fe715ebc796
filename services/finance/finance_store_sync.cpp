// SPDX-License-Identifier: GPL-3.0-or-later
// The finance store's side of sync: what to push, what the service acknowledged, and merging
// what it sent back.
#include "finance/finance_store.h"

#include "records/record_json.h"

namespace {

QString identityOf(const Wallet &w) { return w.id; }
QString identityOf(const Transaction &t) { return t.id; }
QString identityOf(const Budget &b) { return b.id(); }
QString identityOf(const Goal &g) { return g.id; }

template<typename Record>
bool isDirty(const Record &r, Instant lastPushAt)
{
    return r.updatedAt && *r.updatedAt > lastPushAt;
}

// In list order.
template<typename Record>
QList<Record> dirtyOf(const RecordList<Record> &list, Instant lastPushAt)
{
    QList<Record> out;
    for (qint32 i : list.listOrder()) {
        if (isDirty(list.at(i), lastPushAt))
            out.append(list.at(i));
    }
    return out;
}

// Tombstones the service has acknowledged are no longer needed locally.
template<typename Record>
qsizetype dropPushedTombstones(RecordList<Record> &list, Instant pushStamp)
{
    return list.removeIf([pushStamp](const Record &r) { return r.deleted && r.updatedAt && *r.updatedAt < pushStamp; });
}

// The later stamp wins. Two computers can stamp different changes with the same millisecond;
// then every side, the service included, keeps the version with the greater JSON text, so
// that all of them end up with the same one.
template<typename Record>
bool pulledWins(const Record &mine, const Record &pulled)
{
    if (!pulled.updatedAt)
        return false;
    if (!mine.updatedAt || *pulled.updatedAt > *mine.updatedAt)
        return true;
    // A service answers a push with the records it now holds, among them the ones just
    // pushed: those are equal to ours, which the fields tell without writing either out.
    return *pulled.updatedAt == *mine.updatedAt && !(pulled == mine)
        && RecordJson::toText(pulled) > RecordJson::toText(mine);
}

// The index of every record by identity; the first of equal identities wins.
template<typename Record>
QHash<QString, qint32> indexOf(const RecordList<Record> &list)
{
    QHash<QString, qint32> at;
    at.reserve(list.size());
    for (qint32 i = qint32(list.size()) - 1; i >= 0; --i)
        at.insert(identityOf(list.at(i)), i);
    return at;
}

// Record by record, in the order received: a pulled record replaces the local one in place
// only when its stamp is strictly later; an unknown record is appended unless it is a
// tombstone. `at` indexes `local` by identity and is kept current.
template<typename Record, typename Replace, typename Append>
void merge(const RecordList<Record> &local, const QList<Record> &pulled, QHash<QString, qint32> &at, Replace replace,
           Append append)
{
    for (const Record &p : pulled) {
        const auto found = at.constFind(identityOf(p));
        if (found != at.cend()) {
            if (pulledWins(local.at(*found), p))
                replace(*found, p);
        } else if (!p.deleted) {
            at.insert(identityOf(p), qint32(local.size()));
            append(p);
        }
    }
}

template<typename Record>
void merge(RecordList<Record> &local, const QList<Record> &pulled)
{
    if (pulled.isEmpty())
        return;
    QHash<QString, qint32> at = indexOf(local);
    merge(local, pulled, at, [&](qint32 i, const Record &r) { local.replace(i, r); },
          [&](const Record &r) { local.append(r); });
}

} // namespace

FinanceStore::Push FinanceStore::buildPush()
{
    Push push;
    push.stamp = stamp();
    push.wallets = dirtyOf(m_wallets, m_lastPushAt);
    push.transactions = dirtyOf(m_transactions, m_lastPushAt);
    push.budgets = dirtyOf(m_budgets, m_lastPushAt);
    push.goals = dirtyOf(m_goals, m_lastPushAt);
    return push;
}

void FinanceStore::markPushed(Instant pushStamp)
{
    m_lastPushAt = pushStamp;
    dropPushedTombstones(m_wallets, pushStamp);
    if (dropPushedTombstones(m_transactions, pushStamp) > 0)
        transactionsRemoved();
    dropPushedTombstones(m_budgets, pushStamp);
    dropPushedTombstones(m_goals, pushStamp);
    commit(false);
}

void FinanceStore::applyPull(const QList<Wallet> &wallets, const QList<Transaction> &transactions,
                             const QList<Budget> &budgets, const QList<Goal> &goals,
                             const std::optional<QString> &cursor)
{
    noteStampsOf(wallets, transactions, budgets, goals);
    merge(m_wallets, wallets);
    if (!transactions.isEmpty()) {
        // A first sync pulls the whole ledger a page at a time: the index of transaction ids
        // is kept from page to page rather than built again for each, and the views are
        // sorted again once rather than updated record by record.
        if (transactions.size() > kIncrementalLimit)
            m_order.reset();
        merge(m_transactions, transactions, transactionIndex(),
              [this](qint32 i, const Transaction &t) { replaceTransaction(i, t); },
              [this](const Transaction &t) { appendTransaction(t); });
    }
    merge(m_budgets, budgets);
    merge(m_goals, goals);
    if (cursor)
        m_syncCursor = cursor;
    commit(false);
}

bool FinanceStore::hasPendingChanges() const
{
    auto anyDirty = [this](const auto &list) {
        return std::any_of(list.records().cbegin(), list.records().cend(),
                           [this](const auto &r) { return isDirty(r, m_lastPushAt); });
    };
    return anyDirty(m_wallets) || anyDirty(m_transactions) || anyDirty(m_budgets) || anyDirty(m_goals);
}
