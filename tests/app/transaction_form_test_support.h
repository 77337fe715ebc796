// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/toast_center.h"
#include "features/transaction_form/transaction_form_model.h"
#include "ledger_fixtures.h"
#include "receipts/receipts.h"

#include <QTemporaryDir>

// A form over a small INR ledger on Saturday 15 March 2025 at noon, with a receipt folder.
struct FormBench
{
    // Members initialise in declaration order, so the ledger exists before `wallet` is read from
    // it and the folder exists before `receipts` takes its path. `currency` applies only to the
    // wallet.
    explicit FormBench(const QString &currency = QStringLiteral("INR"))
        : wallet(ledger.store->addWallet(currency, QStringLiteral("Main")).id), receipts(folder.path())
    {
        // The form keeps pointers to the store, receipts and toasts. All three are declared before
        // `form`, so they are destroyed after it.
        form.setServices(ledger.store.get(), &receipts, &toasts);
    }

    // Records a transaction of the active wallet; yields its id.
    QString add(const QString &merchant, qint64 amount, Instant at, TransactionType type = TransactionType::expense,
                const QString &category = QStringLiteral("food"), const QString &note = {})
    {
        // The last argument is the store's base currency, not the constructor's `currency`, so a
        // non-INR bench still records base-currency amounts.
        Transaction t = Fixtures::transaction(wallet, amount, at, type, category,
                                              ledger.store->baseCurrency());
        t.merchant = merchant;
        t.note = note;
        ledger.store->addTransaction(t);
        return t.id;
    }

    // Scans the store's transactions in a straight line; a missing or deleted id gives
    // `std::nullopt`.
    [[nodiscard]] std::optional<Transaction> stored(const QString &id) const
    {
        for (const Transaction &t : ledger.store->storedTransactions()) {
            if (t.id == id)
                return t;
        }
        return std::nullopt;
    }

    // The ledger's clock is fixed at local noon on 15 March 2025, so "today" and "yesterday" are
    // stable.
    Fixtures::Ledger ledger{Fixtures::local(2025, 3, 15, 12)};
    QString wallet;
    QTemporaryDir folder;
    Receipts receipts;
    ToastCenter toasts;
    TransactionFormModel form;
};
