// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analytics/merchant_memory.h"
#include "records/wallet.h"
#include "sms_import/import_entry.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>

#include <optional>

class FinanceStore;

// The review of pasted bank messages before they are added: one row per message with
// what the parser read, what the user's history suggests, likely duplicates and refund
// origins, and the user's corrections; adds the ticked rows to the ledger in one batch.
// Reads the ledger as it goes and writes nothing before add().
class SmsImportModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        SelectedRole = Qt::UserRole + 1,
        WillBeAddedRole,
        AmountTextRole,
        AccountTextRole,
        TypeRole,
        MerchantRole,
        MerchantLabelRole,
        MerchantStatusRole,
        CategoryIdRole,
        CategoryStatusRole,
        FromHistoryRole,
        DateStatusRole,
        WalletStatusRole,
        WalletValueRole,
        DuplicateHintRole,
        RefundHintRole,
    };

    // The wallet choice that stands for a new wallet of the row's currency.
    static inline const QString newWalletChoice = QStringLiteral("__new");

    // Learns the merchant memory from the ledger as it is now; `store` must outlive the model.
    explicit SmsImportModel(FinanceStore *store, QObject *parent = nullptr);

    // Replaces the rows with those of the messages in `text`.
    void read(const QString &text);
    // Rows for parsed messages, one per message, repeats within `parsed` left out.
    [[nodiscard]] QList<ImportEntry> prepare(const QList<ParsedSms> &parsed) const;
    // The wallet a row in `currency` goes to: the active wallet when it has that
    // currency, else the first that has it; none when no wallet has it.
    [[nodiscard]] std::optional<Wallet> walletFor(const QString &currency) const;
    // When the row's transaction happens: the picked moment, else the message's date at
    // the hour and minute of `now`, else `now`.
    [[nodiscard]] static Instant whenOf(const ImportEntry &row, Instant now);

    [[nodiscard]] const QList<ImportEntry> &rows() const { return m_rows; }
    // A read took place and found no transaction.
    [[nodiscard]] bool nothingFound() const { return m_read && m_rows.isEmpty(); }
    [[nodiscard]] int selectedCount() const;
    // The row's currency: the message's, else the active wallet's.
    [[nodiscard]] QString currencyOf(int row) const;
    [[nodiscard]] bool isSupported(int row) const;
    [[nodiscard]] bool willBeAdded(int row) const { return m_rows.at(row).selected && isSupported(row); }
    // What the wallet drop-down of the row shows: the chosen wallet, else the new-wallet
    // option when chosen, else walletFor() of the row's currency or the new-wallet option.
    [[nodiscard]] QString walletValue(int row) const;
    // Where add() puts the row: the chosen wallet, else walletFor() of its currency (also
    // for the new-wallet option); none when add() would create a wallet for it.
    [[nodiscard]] std::optional<Wallet> targetWallet(int row) const;

    // --- what the user changes; each notifies the views of that row ---
    void setSelected(int row, bool selected);
    void setAllSelected(bool selected);
    // A category that does not suit the new type is dropped, unless the user chose it.
    void setType(int row, TransactionType type);
    // Each change of the merchant field: the memory may suggest another category.
    void editMerchant(int row, const QString &text);
    // Ignored for ids that cannot be picked.
    void chooseCategory(int row, const QString &categoryId);
    void pickWhen(int row, Instant when);
    void resetWhen(int row);
    // A wallet of the row's currency or newWalletChoice; false (and nothing changes) otherwise.
    bool chooseWallet(int row, const QString &choice);

    // Adds every selected row in a supported currency as one batch, creating a wallet
    // for a currency that has none; the active wallet stays the one it was. Gives the
    // transactions added, in row order.
    QList<Transaction> add();

    // --- texts of the sheet ---
    [[nodiscard]] QString selectionText() const;
    [[nodiscard]] QString addButtonText() const;
    [[nodiscard]] QString amountText(int row) const;
    [[nodiscard]] std::optional<QString> duplicateHint(int row) const;
    [[nodiscard]] std::optional<QString> refundHint(int row) const;
    // Note of the transaction a row becomes.
    [[nodiscard]] static QString noteOf(const ImportEntry &row);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex &index) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    // The selection changed (the count line and the add button follow it).
    void selectionChanged();

private:
    [[nodiscard]] std::optional<Wallet> walletFor(const QString &currency, const QString &activeId) const;
    [[nodiscard]] std::optional<Wallet> targetWallet(const ImportEntry &row, const QString &currency,
                                                     const QString &activeId) const;
    // The live wallet the row's choice names, when it has `currency`.
    [[nodiscard]] std::optional<Wallet> chosenWallet(const ImportEntry &row, const QString &currency) const;
    [[nodiscard]] bool validRow(int row) const { return row >= 0 && row < m_rows.size(); }
    void rowChanged(int row);

    FinanceStore *m_store;
    MerchantMemory m_memory;
    QList<ImportEntry> m_rows;
    bool m_read = false;
};
