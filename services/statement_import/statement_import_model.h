// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analytics/merchant_memory.h"
#include "records/transaction.h"
#include "records/wallet.h"
#include "statement_import/statement_entry.h"
#include "statements/duplicate_index.h"
#include "statements/local_day_times.h"
#include "statements/statement_file.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>

#include <memory>
#include <optional>

class CsvMappingMemory;
class FinanceStore;

// The review of a bank statement or another program's export (CSV, OFX/QFX, QIF)
// before it is added: one row per transaction with its date, merchant, amount, type,
// the category the merchant memory suggests, and whether it is new, already in the
// ledger, repeated within the file or unreadable (and why). New rows start ticked.
// The ticked rows are added in one batch, into the wallet of their currency (a new one
// for a currency without a wallet). Reads the ledger as it goes; writes nothing, not
// even the remembered CSV mapping, before add().
class StatementImportModel : public QObject
{
    Q_OBJECT

public:
    // `store` and `mappings` (which may be null) must outlive the model.
    explicit StatementImportModel(FinanceStore *store, CsvMappingMemory *mappings = nullptr, QObject *parent = nullptr);

    // Reads the file at `path` without looking at the ledger, as a worker thread may;
    // a file above StatementFile::maxBytes is refused before it is read. `progress`, when
    // given, hears how much of the file has come in, in percent, on the reading thread.
    [[nodiscard]] static StatementFile readFile(const QString &path, const StatementReadOptions &options = {},
                                                const std::function<void(int percent)> &progress = {});
    // Reads the file and prepares its rows; false, with error() saying why, when
    // nothing in it can be used.
    bool open(const QString &path, const StatementReadOptions &options = {});
    // Prepares the rows of a file read elsewhere. A CSV file whose header was imported
    // before is read with the mapping used then, unless `options` give a date order.
    bool load(StatementFile file, const StatementReadOptions &options = {});

    [[nodiscard]] const QString &error() const { return m_file.error(); }
    [[nodiscard]] const StatementFile &file() const { return m_file; }
    [[nodiscard]] const QList<StatementEntry> &rows() const { return m_rows; }
    [[nodiscard]] int selectedCount() const;

    // --- how the file is read (each change rebuilds the rows) ---
    void setMapping(const CsvMapping &mapping);
    void setDateOrder(DateOrder order);

    // --- where the rows go ---
    // Rows that name no currency take this wallet's; rows in its currency go to it.
    // The active wallet at first; rows of its currency no longer go to a new wallet.
    // False (nothing changes) for an unknown id.
    bool setWallet(const QString &walletId);
    [[nodiscard]] std::optional<Wallet> wallet() const;
    // Rows in `currency` go to a new wallet of it even though one exists; false for a
    // currency Kovani does not support.
    bool useNewWallet(const QString &currency);
    // Where add() puts rows in `currency`: the chosen wallet when it has that currency,
    // else the active wallet when it has, else the first that has; none when add()
    // creates a wallet for it.
    [[nodiscard]] std::optional<Wallet> targetWallet(const QString &currency) const;

    // --- what the user changes on a row ---
    // Unreadable rows cannot be ticked.
    void setSelected(int row, bool selected);
    void setAllSelected(bool selected);
    // Ignored for ids that cannot be picked.
    void chooseCategory(int row, const QString &categoryId);

    // Adds every ticked row as one batch, creating a wallet (named after its code) for
    // a currency that has none; the active wallet stays the one it was. Remembers a
    // CSV file's mapping for the next file with its header. Gives the transactions
    // added, in row order.
    QList<Transaction> add();

    // The recorded transaction a duplicate row repeats; none for other rows.
    [[nodiscard]] std::optional<Transaction> duplicateOf(int row) const;

    // --- texts ---
    [[nodiscard]] QString amountText(int row) const;
    // The note of the transaction a row becomes: the row's note, then "ref " and its
    // reference, so that the next import of the same statement finds it.
    [[nodiscard]] static QString noteOf(const StatementEntry &row);

Q_SIGNALS:
    // Every row was rebuilt (another file, mapping, date order or wallet).
    void rowsReset();
    void rowChanged(int row);
    void selectionChanged();

private:
    void prepare();
    // The row as read, in its currency (the file's, else `walletCurrency`), with its
    // category; unreadable when it cannot become a transaction.
    [[nodiscard]] StatementEntry entryOf(const StatementRow &read, const QString &walletCurrency);
    [[nodiscard]] const DuplicateIndex &indexOf(const QString &walletId);
    [[nodiscard]] bool validRow(int row) const { return row >= 0 && row < m_rows.size(); }

    FinanceStore *m_store;
    CsvMappingMemory *m_mappings;
    MerchantMemory m_memory;
    StatementFile m_file;
    QList<StatementEntry> m_rows;
    QString m_walletId;
    QSet<QString> m_newWalletCurrencies;
    LocalDayTimes m_days;
    // Per wallet; dropped whenever the ledger changes.
    QHash<QString, std::shared_ptr<DuplicateIndex>> m_indexes;
};
