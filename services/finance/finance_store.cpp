// SPDX-License-Identifier: GPL-3.0-or-later
#include "finance/finance_store.h"

#include "finance/finance_keys.h"
#include "money/currencies.h"
#include "persistence/preference_store.h"
#include "records/record_error.h"
#include "records/record_json.h"

#include <QDebug>

#include <algorithm>

namespace {

// Reads one stored list. A missing key is an empty list; text that cannot be read
// gives an empty list too, and `unreadable` receives the text and the reason.
template<typename Record>
QList<Record> decodeList(const PreferenceStore &prefs, QLatin1StringView key, QString *unreadable,
                         QString *reason)
{
    const auto stored = prefs.value(key);
    if (!stored)
        return {};
    if (!std::holds_alternative<QString>(*stored)) {
        *reason = QStringLiteral("not a text");
        return {};
    }
    try {
        return RecordJson::listFromText<Record>(std::get<QString>(*stored));
    } catch (const RecordError &e) {
        *unreadable = std::get<QString>(*stored);
        *reason = QString::fromStdString(e.what());
        return {};
    }
}

} // namespace

FinanceStore::FinanceStore(PreferenceStore *prefs, const Clock *clock, QObject *parent)
    : QObject(parent), m_prefs(prefs), m_clock(clock)
{
}

std::unique_ptr<FinanceStore> FinanceStore::load(PreferenceStore *prefs, const Clock *clock,
                                                 QObject *parent)
{
    std::unique_ptr<FinanceStore> store(new FinanceStore(prefs, clock, parent));
    const PreferenceStore &p = *prefs;

    store->m_themeMode = ThemeModes::fromName(p.text(FinanceKeys::themeMode).value_or(QString()));
    const auto pushed = Instant::parse(p.text(FinanceKeys::lastPushAt).value_or(QString()));
    store->m_lastPushAt = pushed.value_or(Instant::epoch());

    const QString loadedAt = clock->now().toUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    const auto keepIfUnreadable = [&](QLatin1StringView key, const QString &text, const QString &reason) {
        if (reason.isEmpty())
            return;
        const QString backupKey = QString(key) + QStringLiteral(".unreadable-") + loadedAt;
        if (!text.isNull())
            store->m_unreadableTexts.insert(backupKey, text);
        store->m_unreadableBackupKeys.insert(QString(key), backupKey);
        qWarning().noquote() << "FinanceStore: could not read" << key << "(" + reason + ");"
                             << "it loads empty and its stored text is kept under" << backupKey;
    };
    const auto decode = [&](auto &list, QLatin1StringView key) {
        using Record = typename std::decay_t<decltype(list)>::value_type;
        QString text, reason;
        list = decodeList<Record>(p, key, &text, &reason);
        keepIfUnreadable(key, text, reason);
    };
    decode(store->m_wallets, FinanceKeys::wallets);
    decode(store->m_transactions, FinanceKeys::transactions);
    decode(store->m_budgets, FinanceKeys::budgets);
    decode(store->m_goals, FinanceKeys::goals);

    // Headroom, so that the first additions after start do not reallocate the whole ledger.
    store->m_transactions.reserve(store->m_transactions.size() + 4096);

    store->m_activeWalletId = p.text(FinanceKeys::activeWallet);
    store->m_syncCursor = p.text(FinanceKeys::syncCursor);
    store->noteStampsOf(store->m_wallets, store->m_transactions, store->m_budgets, store->m_goals);
    return store;
}

void FinanceStore::commit(bool dataChanged)
{
    m_walletCache.reset();
    if (!std::exchange(m_orderKept, false))
        m_order.reset();
    Q_EMIT changed();

    // Snapshots are O(1): the lists are implicitly shared and records are immutable.
    // Serialising them happens in the builder, on the preference store's writer.
    PreferenceBatchBuilder build = [wallets = m_wallets, transactions = m_transactions,
                                    budgets = m_budgets, goals = m_goals, theme = m_themeMode,
                                    lastPushAt = m_lastPushAt, active = m_activeWalletId,
                                    cursor = m_syncCursor,
                                    unreadable = std::exchange(m_unreadableTexts, {})] {
        PreferenceBatch batch;
        // The unreadable texts go first, in the same atomic write that replaces their keys.
        for (auto it = unreadable.cbegin(); it != unreadable.cend(); ++it)
            batch.set(it.key(), it.value());
        batch.set(FinanceKeys::wallets, RecordJson::listToText(wallets));
        batch.set(FinanceKeys::transactions, RecordJson::listToText(transactions));
        batch.set(FinanceKeys::budgets, RecordJson::listToText(budgets));
        batch.set(FinanceKeys::goals, RecordJson::listToText(goals));
        batch.set(FinanceKeys::themeMode, ThemeModes::name(theme));
        batch.set(FinanceKeys::lastPushAt, lastPushAt.toIsoString());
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

    if (dataChanged && m_onLocalChange)
        m_onLocalChange();
}

template<typename... Lists>
void FinanceStore::noteStampsOf(const Lists &...lists)
{
    auto note = [this](const auto &list) {
        for (const auto &r : list) {
            if (r.updatedAt)
                m_lastStampMs = std::max(m_lastStampMs, r.updatedAt->milliseconds());
        }
    };
    (note(lists), ...);
}

template void FinanceStore::noteStampsOf(const QList<Wallet> &, const QList<Transaction> &, const QList<Budget> &,
                                         const QList<Goal> &);

Instant FinanceStore::stamp()
{
    // Never at or before the last acknowledged push, even if the system clock went back since:
    // such a change would never count as dirty and never reach the service.
    const qint64 now = std::max(m_clock->now().milliseconds(), m_lastPushAt.milliseconds() + 1);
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
    WalletCache c;
    for (const Wallet &w : m_wallets) {
        if (!w.deleted)
            c.wallets.append(w);
    }
    std::stable_sort(c.wallets.begin(), c.wallets.end(), [](const Wallet &a, const Wallet &b) {
        if (a.sortOrder != b.sortOrder)
            return a.sortOrder < b.sortOrder;
        return a.name < b.name; // UTF-16 code unit order
    });
    if (!c.wallets.isEmpty()) {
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
    if (!m_order || m_order->activeWalletId() != active) {
        m_order.emplace();
        m_order->rebuild(m_transactions, active);
    }
    return *m_order;
}

void FinanceStore::replaceTransaction(qsizetype index, const Transaction &t)
{
    const Transaction previous = std::exchange(m_transactions[index], t);
    if (m_order) {
        m_order->replaced(m_transactions, qint32(index), previous);
        m_orderKept = true;
    }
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
    return std::nullopt;
}

QString FinanceStore::activeWalletId() const
{
    return walletCache().activeWalletId;
}

QString FinanceStore::baseCurrency() const
{
    const auto w = activeWallet();
    return w ? w->currency : kDefaultCurrency;
}

bool FinanceStore::hasWallet() const
{
    return !walletCache().wallets.isEmpty();
}

TransactionView FinanceStore::transactions() const
{
    return {&m_transactions, order().active()};
}

TransactionView FinanceStore::allTransactions() const
{
    return {&m_transactions, order().all()};
}

TransactionView FinanceStore::transactionsOf(const QString &walletId) const
{
    if (walletId == order().activeWalletId())
        return transactions();
    QList<qint32> indices;
    for (qint32 i : order().all()) {
        if (m_transactions.at(i).walletId == walletId)
            indices.append(i);
    }
    return {&m_transactions, indices};
}

QSet<QString> FinanceStore::knownTransactionIds() const
{
    QSet<QString> ids;
    ids.reserve(m_transactions.size());
    for (const Transaction &t : m_transactions)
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
    m_wallets.clear();
    m_transactions.clear();
    m_budgets.clear();
    m_goals.clear();
    m_activeWalletId.reset();
    m_syncCursor.reset();
    m_lastPushAt = Instant::epoch();
    commit(false);
}

void FinanceStore::replaceLedger(const QList<Wallet> &wallets, const QList<Transaction> &transactions,
                                 const QList<Budget> &budgets, const QList<Goal> &goals,
                                 const std::optional<QString> &activeWalletId)
{
    m_wallets = wallets;
    m_transactions = transactions;
    m_budgets = budgets;
    m_goals = goals;
    m_activeWalletId = activeWalletId;
    m_syncCursor.reset();
    m_lastPushAt = Instant::epoch();
    commit(true);
}

template<typename Record>
qsizetype FinanceStore::indexOf(const QList<Record> &list, const QString &id) const
{
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list.at(i).id == id)
            return i;
    }
    return -1;
}

template qsizetype FinanceStore::indexOf(const QList<Transaction> &, const QString &) const;
template qsizetype FinanceStore::indexOf(const QList<Wallet> &, const QString &) const;
template qsizetype FinanceStore::indexOf(const QList<Goal> &, const QString &) const;
