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

template<typename Record>
QList<Record> dirtyOf(const QList<Record> &list, Instant lastPushAt)
{
    QList<Record> out;
    for (const Record &r : list) {
        if (isDirty(r, lastPushAt))
            out.append(r);
    }
    return out;
}

// Tombstones the service has acknowledged are no longer needed locally.
template<typename Record>
void dropPushedTombstones(QList<Record> &list, Instant pushStamp)
{
    list.removeIf([pushStamp](const Record &r) { return r.deleted && r.updatedAt && *r.updatedAt < pushStamp; });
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
    return *pulled.updatedAt == *mine.updatedAt && RecordJson::toText(pulled) > RecordJson::toText(mine);
}

// Record by record, in the order received: a pulled record replaces the local one in place
// only when its stamp is strictly later; an unknown record is appended unless it is a tombstone.
template<typename Record>
bool merge(QList<Record> &local, const QList<Record> &pulled)
{
    if (pulled.isEmpty())
        return false;
    QHash<QString, qsizetype> at;
    at.reserve(local.size());
    for (qsizetype i = 0; i < local.size(); ++i)
        at.insert(identityOf(local.at(i)), i);
    bool changed = false;
    for (const Record &p : pulled) {
        const auto found = at.constFind(identityOf(p));
        if (found != at.cend()) {
            if (!pulledWins(local.at(*found), p))
                continue;
            local[*found] = p;
            changed = true;
        } else if (!p.deleted) {
            at.insert(identityOf(p), local.size());
            local.append(p);
            changed = true;
        }
    }
    return changed;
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
    dropPushedTombstones(m_transactions, pushStamp);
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
    merge(m_transactions, transactions);
    merge(m_budgets, budgets);
    merge(m_goals, goals);
    if (cursor)
        m_syncCursor = cursor;
    commit(false);
}

bool FinanceStore::hasPendingChanges() const
{
    auto anyDirty = [this](const auto &list) {
        return std::any_of(list.cbegin(), list.cend(), [this](const auto &r) { return isDirty(r, m_lastPushAt); });
    };
    return anyDirty(m_wallets) || anyDirty(m_transactions) || anyDirty(m_budgets) || anyDirty(m_goals);
}
