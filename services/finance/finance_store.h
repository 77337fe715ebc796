// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "finance/record_list.h"
#include "finance/theme_mode.h"
#include "finance/transaction_order.h"
#include "records/transaction_view.h"
#include "records/budget.h"
#include "records/goal.h"
#include "records/transaction.h"
#include "records/wallet.h"
#include "time/clock.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>

#include <functional>
#include <memory>
#include <optional>

class PreferenceStore;

// The one in-memory home of the ledger: wallets, transactions, budgets and goals,
// the active wallet, the theme choice and the sync bookkeeping. Every change goes
// through one of its operations, which takes one change stamp and ends in one
// commit: listeners are told at once, what changed (the records added, replaced or
// dropped, and the settings) is handed to the preference store as one atomic write,
// and the sync hook is called. Each record is a row of its own in the store.
//
// Views are computed from the lists. Their sort orders are kept between changes and
// updated in place when a change touches one transaction, so that screens can ask
// for them on every rebuild of a large ledger. Transactions are held by when they
// happened, which is the order every figure reads them in; the list order (the order
// they were added in) is kept beside it.
class FinanceStore : public QObject
{
    Q_OBJECT

public:
    // A stored record that could not be read: it stays out of the ledger, and the next
    // commit sets its row aside with its text.
    struct UnreadableRecord
    {
        QString list;
        qint64 position = 0;
        QString reason;
    };

    // Reads the stored state; never writes. Null, with `error` set, when the stored rows
    // could not be read at all.
    [[nodiscard]] static std::unique_ptr<FinanceStore> load(PreferenceStore *prefs, const Clock *clock,
                                                            QObject *parent = nullptr, QString *error = nullptr);

    // --- views (active wallet unless said otherwise) ---
    [[nodiscard]] QList<Wallet> wallets() const;
    [[nodiscard]] std::optional<Wallet> activeWallet() const;
    [[nodiscard]] QString activeWalletId() const;
    [[nodiscard]] QString baseCurrency() const;
    [[nodiscard]] bool hasWallet() const;
    // Live transactions, newest occurredAt first. See TransactionView for how long a view lasts.
    [[nodiscard]] TransactionView transactions() const;
    [[nodiscard]] TransactionView allTransactions() const;
    [[nodiscard]] TransactionView transactionsOf(const QString &walletId) const;
    [[nodiscard]] QSet<QString> knownTransactionIds() const;
    [[nodiscard]] ThemeMode themeMode() const { return m_themeMode; }

    // The stored lists as they are, tombstones included, in list order.
    [[nodiscard]] const QList<Wallet> &storedWallets() const { return m_wallets.records(); }
    [[nodiscard]] TransactionView storedTransactions() const;
    [[nodiscard]] const QList<Budget> &storedBudgets() const { return m_budgets.records(); }
    [[nodiscard]] const QList<Goal> &storedGoals() const { return m_goals.records(); }
    // Every stored transaction in the order they are held in, which views index into.
    [[nodiscard]] const QList<Transaction> &transactionRecords() const { return m_transactions.records(); }
    [[nodiscard]] const std::optional<QString> &storedActiveWalletId() const { return m_activeWalletId; }
    [[nodiscard]] const std::optional<QString> &syncCursor() const { return m_syncCursor; }
    [[nodiscard]] Instant lastPushAt() const { return m_lastPushAt; }

    // The stored records that could not be read at load.
    [[nodiscard]] const QList<UnreadableRecord> &unreadableRecords() const { return m_unreadable; }

    // --- transactions ---
    void addTransaction(const Transaction &t);
    void addTransactions(const QList<Transaction> &list);
    void updateTransaction(const Transaction &t);
    void deleteTransaction(const QString &id);
    void restoreTransaction(const Transaction &t);

    // --- wallets ---
    Wallet addWallet(const QString &currency, const QString &name, std::optional<int> color = std::nullopt);
    void updateWallet(const QString &id, int color, const QString &name);
    bool changeWalletCurrency(const QString &id, const QString &to, double rate);
    bool deleteWallet(const QString &id);
    void setActiveWallet(const QString &id);
    [[nodiscard]] int transactionCountFor(const QString &walletId) const;

    // --- budgets ---
    void setBudget(const Budget &budget);
    [[nodiscard]] QList<Budget> budgetsIn(const QDate &date) const;
    [[nodiscard]] std::optional<Budget> totalBudgetIn(const QDate &date) const;
    [[nodiscard]] qint64 allocatedIn(const QDate &date) const;
    [[nodiscard]] std::optional<Budget> budgetForIn(const QString &categoryId, const QDate &date) const;
    [[nodiscard]] std::optional<Budget> monthOnlyBudget(const QString &categoryId, const QDate &date) const;
    [[nodiscard]] std::optional<QString> budgetProblem(const QString &categoryId, qint64 limitMinor,
                                                       const QDate &date) const;
    [[nodiscard]] QList<Budget> budgets() const;
    [[nodiscard]] std::optional<Budget> totalBudget() const;

    // --- goals ---
    [[nodiscard]] QList<Goal> goals() const;
    [[nodiscard]] std::optional<Goal> goalById(const QString &id) const;
    void saveGoal(const Goal &goal);
    void addToGoal(const QString &id, qint64 amountMinor);
    void deleteGoal(const QString &id);

    // --- settings and bookkeeping ---
    void setThemeMode(ThemeMode mode);
    // Empties the ledger and the sync bookkeeping; keeps the theme.
    void resetLocal();
    // Replaces the whole ledger with restored records, keeping their own stamps.
    // The sync bookkeeping starts over so that everything is exchanged again.
    void replaceLedger(const QList<Wallet> &wallets, const QList<Transaction> &transactions,
                       const QList<Budget> &budgets, const QList<Goal> &goals,
                       const std::optional<QString> &activeWalletId);

    // --- sync ---
    // The dirty records (changed after the last acknowledged push, tombstones included) of
    // each kind in store order, and the stamp the push is taken at.
    struct Push {
        QList<Wallet> wallets;
        QList<Transaction> transactions;
        QList<Budget> budgets;
        QList<Goal> goals;
        Instant stamp;
    };
    [[nodiscard]] Push buildPush();
    // The service has the push: later changes stay dirty; tombstones it now knows are dropped.
    void markPushed(Instant pushStamp);
    // Merges pulled records (the later stamp wins; unknown tombstones are not added).
    void applyPull(const QList<Wallet> &wallets, const QList<Transaction> &transactions, const QList<Budget> &budgets,
                   const QList<Goal> &goals, const std::optional<QString> &cursor);
    [[nodiscard]] bool hasPendingChanges() const;

    // The change hook, called after every commit that changed records.
    void setOnLocalChange(std::function<void()> hook) { m_onLocalChange = std::move(hook); }

    [[nodiscard]] const Clock &clock() const { return *m_clock; }
    [[nodiscard]] PreferenceStore *preferences() const { return m_prefs; }

Q_SIGNALS:
    void changed();

private:
    FinanceStore(PreferenceStore *prefs, const Clock *clock, QObject *parent);

    void commit(bool dataChanged = true);
    [[nodiscard]] Instant stamp();
    // Every later stamp goes after the stamps of these records. Records come from other
    // computers whose clocks may run ahead of ours; a change we make to one of them must
    // still count as the later one, or the service would keep the version we replaced.
    template<typename... Lists>
    void noteStampsOf(const Lists &...lists);
    [[nodiscard]] QDate today() const;
    [[nodiscard]] QHash<QString, Budget> budgetsInEffect(const QDate &date, QList<QString> *order) const;
    template<typename Record>
    [[nodiscard]] qsizetype indexOf(const RecordList<Record> &list, const QString &id) const;

    PreferenceStore *m_prefs = nullptr;
    const Clock *m_clock = nullptr;

    RecordList<Wallet> m_wallets;
    RecordList<Transaction> m_transactions;
    RecordList<Budget> m_budgets;
    RecordList<Goal> m_goals;
    std::optional<QString> m_activeWalletId;
    ThemeMode m_themeMode = ThemeMode::system;
    std::optional<QString> m_syncCursor;
    Instant m_lastPushAt = Instant::epoch();
    std::function<void()> m_onLocalChange;

    qint64 m_lastStampMs = 0;

    QList<UnreadableRecord> m_unreadable;
    QList<UnreadableRecord> m_toSetAside; // by the next commit

    // Transaction ids by index, for merging pulled pages; built when first needed, kept
    // while records are only added or replaced.
    [[nodiscard]] QHash<QString, qint32> &transactionIndex();
    std::optional<QHash<QString, qint32>> m_transactionIndex;

    // Up to this many transactions changed at once keep the sort orders current in place.
    static constexpr qsizetype kIncrementalLimit = 32;
    // Adds or replaces one stored transaction and keeps the sort order and the index current.
    void appendTransaction(Transaction t);
    void replaceTransaction(qsizetype index, const Transaction &t);
    // After records left or the whole list changed.
    void transactionsRemoved() { m_transactionIndex.reset(); }
    // Holds the transactions by when they happened again (see commit()).
    void arrangeTransactions();
    static constexpr qsizetype kArrangeAfter = 4096;

    struct WalletCache
    {
        QList<Wallet> wallets; // live, in sort order
        QString activeWalletId;
    };
    [[nodiscard]] const WalletCache &walletCache() const;
    [[nodiscard]] const TransactionOrder &order() const;

    mutable std::optional<WalletCache> m_walletCache;
    mutable std::optional<TransactionOrder> m_order;
    bool m_orderKept = false; // the operation being committed updated m_order itself
};
