// SPDX-License-Identifier: GPL-3.0-or-later
#include "finance/finance_store.h"

#include "finance/finance_keys.h"
#include "finance/list_reader.h"
#include "money/currencies.h"
#include "persistence/preference_store.h"
#include "records/record_json.h"

#include <QDebug>

#include <algorithm>

namespace {

// Reads one stored list; a row that cannot be read is named in `unreadable`.
template<typename Record>
bool readList(const PreferenceStore &prefs, QLatin1StringView list, RecordList<Record> &out,
              QList<FinanceStore::UnreadableRecord> &unreadable, QString *error)
{
    // Rows that cannot be read are collected with their list's name; a false result means the list
    // as a whole could not be read.
    const ListReader::Result result = ListReader::read(prefs, list, out, error);
    for (const ListReader::Unreadable &u : result.unreadable)
        unreadable.append({QString(list), u.position, u.reason});
    return result.read;
}

// Adds one list's changes to a commit's writes.
template<typename Record>
void writeChanges(PreferenceBatch &batch, QLatin1StringView list, const typename RecordList<Record>::Changes &changes)
{
    const QString name(list);
    // A clear goes first, so rows set by the same commit survive it; a change without a record
    // removes its row.
    if (changes.cleared)
        batch.clearRows(name);
    for (const auto &change : changes.changes) {
        if (change.record)
            batch.setRow(name, change.position, RecordJson::toText(*change.record).toUtf8());
        else
            batch.removeRow(name, change.position);
    }
}

} // namespace

FinanceStore::FinanceStore(PreferenceStore *prefs, const Clock *clock, QObject *parent)
    : QObject(parent), m_prefs(prefs), m_clock(clock)
{
}

std::unique_ptr<FinanceStore> FinanceStore::load(PreferenceStore *prefs, const Clock *clock, QObject *parent,
                                                 QString *error)
{
    std::unique_ptr<FinanceStore> store(new FinanceStore(prefs, clock, parent));
    const PreferenceStore &p = *prefs;

    // A missing theme is read as an empty name, and a missing or unreadable push time as the
    // epoch.
    store->m_themeMode = ThemeModes::fromName(p.text(FinanceKeys::themeMode).value_or(QString()));
    const auto pushed = Instant::parse(p.text(FinanceKeys::lastPushAt).value_or(QString()));
    store->m_lastPushAt = pushed.value_or(Instant::epoch());

    QString readError;
    QList<UnreadableRecord> &unreadable = store->m_unreadable;
    // The lists are read in this order and reading stops at the first that fails: the store is
    // discarded and that list's error is reported, so a caller never gets a partly loaded ledger.
    if (!readList(p, LedgerLists::wallets, store->m_wallets, unreadable, &readError)
        || !readList(p, LedgerLists::transactions, store->m_transactions, unreadable, &readError)
        || !readList(p, LedgerLists::budgets, store->m_budgets, unreadable, &readError)
        || !readList(p, LedgerLists::goals, store->m_goals, unreadable, &readError)) {
        if (error)
            *error = readError;
        return nullptr;
    }
    // A copy: m_unreadable keeps the list for reporting, while m_toSetAside is handed to the next
    // commit, which writes those rows aside.
    store->m_toSetAside = unreadable;
    store->arrangeTransactions();

    store->m_activeWalletId = p.text(FinanceKeys::activeWallet);
    store->m_syncCursor = p.text(FinanceKeys::syncCursor);
    // Stamps start above the newest updatedAt already stored, so a new stamp never falls behind a
    // loaded record.
    store->noteStampsOf(store->m_wallets.records(), store->m_transactions.records(), store->m_budgets.records(),
                        store->m_goals.records());
    return store;
}

void FinanceStore::arrangeTransactions()
{
    // Ordered by occurredAt; every stored index changes, so the id index and the order built over
    // the old places are dropped.
    m_transactions.arrange([](const Transaction &t) { return t.occurredAt.microseconds(); });
    transactionsRemoved(); // the index of ids points at the old places
    m_order.reset();
    m_orderKept = false;
}

void FinanceStore::commit(bool dataChanged)
{
    // Records added since the transactions were last arranged sit at the end whatever their
    // time. A few do no harm; once they are many (a first pull, a large import), arranging
    // again keeps reading them in time order fast. The views are rebuilt after this change
    // in any case, so no view outlives the old places.
    if (m_transactions.addedSinceArranged() > std::max<qsizetype>(kArrangeAfter, m_transactions.size() / 8))
        arrangeTransactions();
    // The wallet cache is rebuilt on next use after every commit.
    m_walletCache.reset();
    // m_orderKept is set only when appendTransaction or replaceTransaction updated the order in
    // place; exchange reads and clears it, so such an order survives only the next commit.
    if (!std::exchange(m_orderKept, false))
        m_order.reset();
    // Listeners are told before the write is queued and see the state in memory.
    Q_EMIT changed();

    // Only what changed is handed over: the changed records (immutable values, cheap to
    // copy) and the settings. Serialising them happens in the builder, on the preference
    // store's writer.
    PreferenceBatchBuilder build = [wallets = m_wallets.takeChanges(), transactions = m_transactions.takeChanges(),
                                    budgets = m_budgets.takeChanges(), goals = m_goals.takeChanges(),
                                    theme = m_themeMode, lastPushAt = m_lastPushAt, active = m_activeWalletId,
                                    cursor = m_syncCursor, aside = std::exchange(m_toSetAside, {})] {
        PreferenceBatch batch;
        // Unreadable rows are set aside before the list changes are written.
        for (const UnreadableRecord &r : aside)
            batch.setRowAside(r.list, r.position, r.reason);
        writeChanges<Wallet>(batch, LedgerLists::wallets, wallets);
        writeChanges<Transaction>(batch, LedgerLists::transactions, transactions);
        writeChanges<Budget>(batch, LedgerLists::budgets, budgets);
        writeChanges<Goal>(batch, LedgerLists::goals, goals);
        batch.set(FinanceKeys::themeMode, ThemeModes::name(theme));
        batch.set(FinanceKeys::lastPushAt, lastPushAt.toIsoString());
        // An unset value removes its key, so the next load reads none.
        if (active)
            batch.set(FinanceKeys::activeWallet, *active);
        else
            batch.remove(FinanceKeys::activeWallet);
        if (cursor)
            batch.set(FinanceKeys::syncCursor, *cursor);
        else
            batch.remove(FinanceKeys::syncCursor);
        return batch;
    };
    m_prefs->commit(std::move(build));

    // Only data changes reach the local-change hook; theme changes and resetLocal commit with
    // false.
    if (dataChanged && m_onLocalChange)
        m_onLocalChange();
}

template<typename... Lists>
void FinanceStore::noteStampsOf(const Lists &...lists)
{
    auto note = [this](const auto &list) {
        for (const auto &r : list) {
            // Records with no updatedAt do not move the stamp floor.
            if (r.updatedAt)
                m_lastStampMs = std::max(m_lastStampMs, r.updatedAt->milliseconds());
        }
    };
    (note(lists), ...);
}

// Instantiated for the four lists load passes.
template void FinanceStore::noteStampsOf(const QList<Wallet> &, const QList<Transaction> &, const QList<Budget> &,
                                         const QList<Goal> &);

Instant FinanceStore::stamp()
{
    // Never at or before the last acknowledged push, even if the system clock went back since:
    // such a change would never count as dirty and never reach the service.
    const qint64 now = std::max(m_clock->now().milliseconds(), m_lastPushAt.milliseconds() + 1);
    // Stamps strictly increase: a clock at or behind the last stamp yields the last stamp plus one
    // millisecond.
    m_lastStampMs = now > m_lastStampMs ? now : m_lastStampMs + 1;
    return Instant::fromMilliseconds(m_lastStampMs);
}

QDate FinanceStore::today() const
{
    return m_clock->now().toLocal().date();
}

const FinanceStore::WalletCache &FinanceStore::walletCache() const
{
    if (m_walletCache)
        return *m_walletCache;
    // Built lazily: deleted wallets are left out, the rest are ordered by sortOrder and then by
    // name, equal wallets keeping their stored order.
    WalletCache c;
    for (const Wallet &w : m_wallets.records()) {
        if (!w.deleted)
            c.wallets.append(w);
    }
    std::stable_sort(c.wallets.begin(), c.wallets.end(), [](const Wallet &a, const Wallet &b) {
        if (a.sortOrder != b.sortOrder)
            return a.sortOrder < b.sortOrder;
        return a.name < b.name; // UTF-16 code unit order
    });
    if (!c.wallets.isEmpty()) {
        // The first wallet is active unless the stored id names a listed wallet; an id of a
        // deleted or missing wallet falls back to the first. With no wallets the id stays empty.
        c.activeWalletId = c.wallets.first().id;
        if (m_activeWalletId) {
            for (const Wallet &w : std::as_const(c.wallets)) {
                if (w.id == *m_activeWalletId)
                    c.activeWalletId = w.id;
            }
        }
    }
    m_walletCache = std::move(c);
    return *m_walletCache;
}

const TransactionOrder &FinanceStore::order() const
{
    const QString &active = walletCache().activeWalletId;
    // Rebuilt when missing or when the active wallet changed since it was built.
    if (!m_order || m_order->activeWalletId() != active) {
        m_order.emplace();
        m_order->rebuild(m_transactions, active);
    }
    return *m_order;
}

void FinanceStore::appendTransaction(Transaction t)
{
    m_transactions.append(std::move(t));
    const qint32 index = qint32(m_transactions.size() - 1);
    // The id index and the order are updated only if they were built; otherwise they are made from
    // scratch when next needed.
    if (m_transactionIndex)
        m_transactionIndex->insert(m_transactions.at(index).id, index);
    if (m_order) {
        m_order->appended(m_transactions, index);
        m_orderKept = true;
    }
}

void FinanceStore::replaceTransaction(qsizetype index, const Transaction &t)
{
    // A copy taken before replacing, so the order can find the record's old place.
    const Transaction previous = m_transactions.at(index);
    m_transactions.replace(index, t);
    if (m_order) {
        m_order->replaced(m_transactions, qint32(index), previous);
        m_orderKept = true;
    }
}

QHash<QString, qint32> &FinanceStore::transactionIndex()
{
    if (!m_transactionIndex) {
        QHash<QString, qint32> index;
        index.reserve(m_transactions.size());
        // The first of equal ids wins, as a search from the front would find it.
        for (qint32 i = qint32(m_transactions.size()) - 1; i >= 0; --i)
            index.insert(m_transactions.at(i).id, i);
        m_transactionIndex = std::move(index);
    }
    return *m_transactionIndex;
}

QList<Wallet> FinanceStore::wallets() const
{
    return walletCache().wallets;
}

std::optional<Wallet> FinanceStore::activeWallet() const
{
    const WalletCache &c = walletCache();
    for (const Wallet &w : c.wallets) {
        if (w.id == c.activeWalletId)
            return w;
    }
    // None only when no wallet remains undeleted.
    return std::nullopt;
}

QString FinanceStore::activeWalletId() const
{
    return walletCache().activeWalletId;
}

QString FinanceStore::baseCurrency() const
{
    const auto w = activeWallet();
    // kDefaultCurrency when there is no active wallet.
    return w ? w->currency : kDefaultCurrency;
}

bool FinanceStore::hasWallet() const
{
    return !walletCache().wallets.isEmpty();
}

TransactionView FinanceStore::storedTransactions() const
{
    // Every stored transaction in its stored list order, unfiltered, unlike transactions() and
    // allTransactions(), which go through the time order.
    return {&m_transactions.records(), m_transactions.listOrder()};
}

TransactionView FinanceStore::transactions() const
{
    return {&m_transactions.records(), order().active()};
}

TransactionView FinanceStore::allTransactions() const
{
    return {&m_transactions.records(), order().all()};
}

TransactionView FinanceStore::transactionsOf(const QString &walletId) const
{
    // The active wallet reuses the prepared order; any other wallet is found by scanning all
    // transactions in time order.
    if (walletId == order().activeWalletId())
        return transactions();
    QList<qint32> indices;
    for (qint32 i : order().all()) {
        if (m_transactions.at(i).walletId == walletId)
            indices.append(i);
    }
    return {&m_transactions.records(), indices};
}

QSet<QString> FinanceStore::knownTransactionIds() const
{
    QSet<QString> ids;
    ids.reserve(m_transactions.size());
    // Every stored transaction of every wallet counts.
    for (const Transaction &t : m_transactions.records())
        ids.insert(t.id);
    return ids;
}

void FinanceStore::setThemeMode(ThemeMode mode)
{
    m_themeMode = mode;
    commit(false);
}

void FinanceStore::resetLocal()
{
    // The cursor and push time go back as well, so the next sync starts from nothing; committed
    // with false, so emptying is not reported as a local change.
    m_wallets.reset({});
    m_transactions.reset({});
    m_budgets.reset({});
    m_goals.reset({});
    transactionsRemoved();
    m_activeWalletId.reset();
    m_syncCursor.reset();
    m_lastPushAt = Instant::epoch();
    commit(false);
}

void FinanceStore::replaceLedger(const QList<Wallet> &wallets, const QList<Transaction> &transactions,
                                 const QList<Budget> &budgets, const QList<Goal> &goals,
                                 const std::optional<QString> &activeWalletId)
{
    // Like resetLocal, but the given records are arranged and the change is reported to the
    // local-change hook.
    m_wallets.reset(wallets);
    m_transactions.reset(transactions);
    m_budgets.reset(budgets);
    m_goals.reset(goals);
    arrangeTransactions();
    m_activeWalletId = activeWalletId;
    m_syncCursor.reset();
    m_lastPushAt = Instant::epoch();
    commit(true);
}

template<typename Record>
qsizetype FinanceStore::indexOf(const RecordList<Record> &list, const QString &id) const
{
    // A linear scan returning the first match, or -1 when no record has the id.
    const QList<Record> &records = list.records();
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (records.at(i).id == id)
            return i;
    }
    return -1;
}

// Instantiated for the three record types searched by id.
template qsizetype FinanceStore::indexOf(const RecordList<Transaction> &, const QString &) const;
template qsizetype FinanceStore::indexOf(const RecordList<Wallet> &, const QString &) const;
template qsizetype FinanceStore::indexOf(const RecordList<Goal> &, const QString &) const;
