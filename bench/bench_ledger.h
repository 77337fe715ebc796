// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "finance/finance_keys.h"
#include "finance/finance_store.h"
#include "persistence/preference_store.h"
#include "records/ledger_document.h"
#include "records/record_json.h"
#include "records/transaction.h"
#include "records/uuid.h"
#include "records/wallet.h"
#include "time/clock.h"

#include <QHash>
#include <QMap>
#include <QRandomGenerator>

#include <algorithm>
#include <memory>

// The stretch of time a generated ledger covers: by default ten years up to late 2025.
struct BenchSpan
{
    Instant start = Instant::fromMilliseconds(1'450'000'000'000); // late 2015
    qint64 lengthMs = 10LL * 365 * 24 * 3600 * 1000;

    [[nodiscard]] Instant end() const { return start.addMicroseconds(lengthMs * 1000); }

    // The `years` before `end`, so that "this year" and "this month" at `end` hold records.
    [[nodiscard]] static BenchSpan endingAt(Instant end, int years)
    {
        const qint64 length = qint64(years) * 365 * 24 * 3600 * 1000;
        return {end.addMicroseconds(-length * 1000), length};
    }
};

// A realistic ledger for the benchmarks: one wallet, `count` transactions spread over
// the span, with a handful of merchants and categories. Records are stored in the order
// they happened, as a ledger grows; `shuffled` stores them in random order instead
// (the worst case for reading them in time order).
struct BenchLedger
{
    Wallet wallet;
    QList<Transaction> transactions;

    explicit BenchLedger(int count, bool shuffled = false, const BenchSpan &span = {})
    {
        wallet.id = newUuid();
        wallet.name = QStringLiteral("Main");
        wallet.currency = QStringLiteral("INR");
        wallet.updatedAt = Instant::fromMilliseconds(1'700'000'000'000);
        static const char *const kMerchants[] = {"Swiggy", "Uber", "Amazon", "Big Basket", "Netflix", "Landlord",
                                                 "Airtel", "Starbucks", "Apollo Pharmacy", "Acme Corp"};
        static const char *const kCategories[] = {"food", "transport", "online_shopping", "groceries", "subscriptions",
                                                  "housing", "bills", "snacks", "health", "salary"};
        QRandomGenerator rng(42);
        const qint64 start = span.start.milliseconds();
        transactions.reserve(count);
        for (int i = 0; i < count; ++i) {
            const int k = int(rng.bounded(10));
            Transaction t;
            t.id = newUuid();
            t.walletId = wallet.id;
            t.type = k == 9 ? TransactionType::income : TransactionType::expense;
            t.amountMinor = qint64(rng.bounded(100, 5'000'000));
            t.currency = wallet.currency;
            t.categoryId = QString::fromLatin1(kCategories[k]);
            t.merchant = QString::fromLatin1(kMerchants[k]);
            t.occurredAt = Instant::fromMilliseconds(start + qint64(rng.generateDouble() * double(span.lengthMs)));
            t.note = i % 7 == 0 ? QStringLiteral("split with friends") : QString();
            t.createdAt = t.occurredAt;
            t.updatedAt = t.occurredAt;
            transactions.append(t);
        }
        if (!shuffled) {
            std::stable_sort(transactions.begin(), transactions.end(), [](const Transaction &a, const Transaction &b) {
                return a.occurredAt < b.occurredAt;
            });
        }
    }

    // The ledger as a backup holds it.
    [[nodiscard]] LedgerDocument document() const
    {
        LedgerDocument doc;
        doc.wallets = {wallet};
        doc.transactions = transactions;
        doc.activeWallet = wallet.id;
        return doc;
    }

    // The stored rows, as a previous run would have left them.
    template<typename Store>
    void seed(Store &prefs) const
    {
        prefs.rows[QString(LedgerLists::wallets)].insert(1, RecordJson::toText(wallet).toUtf8());
        QMap<qint64, QByteArray> &rows = prefs.rows[QString(LedgerLists::transactions)];
        for (qint64 i = 0; i < transactions.size(); ++i)
            rows.insert(i + 1, RecordJson::toText(transactions.at(i)).toUtf8());
        prefs.values.insert(QString(FinanceKeys::activeWallet), wallet.id);
    }
};

// Keeps values and rows in memory and drops commit builders unrun, so a benchmark measures
// only what happens on the calling thread.
class DiscardingPreferenceStore final : public PreferenceStore
{
public:
    [[nodiscard]] std::optional<PreferenceValue> value(const QString &key) const override
    {
        const auto it = values.constFind(key);
        return it == values.constEnd() ? std::nullopt : std::optional<PreferenceValue>(*it);
    }
    [[nodiscard]] bool readRows(const QString &list, const RowVisitor &visit, QString *) const override
    {
        const QMap<qint64, QByteArray> stored = rows.value(list);
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            visit(it.key(), *it);
        return true;
    }
    [[nodiscard]] QList<AsideRow> rowsSetAside() const override { return {}; }
    void commit(PreferenceBatchBuilder) override {}
    bool flush() override { return true; }

    QHash<QString, PreferenceValue> values;
    QHash<QString, QMap<qint64, QByteArray>> rows;
};

// The generated ledger loaded into a finance store, its views sorted once as after start-up.
// The store reads the system's clock, or one standing at the end of a given span.
struct LoadedBenchLedger
{
    explicit LoadedBenchLedger(int count, bool shuffled = false) : ledger(count, shuffled)
    {
        load();
    }

    LoadedBenchLedger(int count, bool shuffled, const BenchSpan &span)
        : ledger(count, shuffled, span), fixedClock(std::make_unique<FixedClock>(span.end()))
    {
        load();
    }

    BenchLedger ledger;
    DiscardingPreferenceStore prefs;
    SystemClock clock;
    std::unique_ptr<FixedClock> fixedClock;
    std::unique_ptr<FinanceStore> store;

private:
    void load()
    {
        ledger.seed(prefs);
        store = FinanceStore::load(&prefs, fixedClock ? static_cast<Clock *>(fixedClock.get()) : &clock);
        (void)store->transactions();
    }
};
