// SPDX-License-Identifier: GPL-3.0-or-later
// Three devices of one account make random changes of every kind and sync in random order,
// through a proxy that loses answers and repeats requests, while the service restarts now and
// then. Once everyone has synced, all devices and the service hold the same live records.
// KOVANI_CONVERGENCE_SEEDS=N (and KOVANI_CONVERGENCE_FIRST_SEED) runs many seeds.
#include "flaky_proxy.h"
#include "records/record_json.h"
#include "records/uuid.h"
#include "server_harness.h"
#include "sync_device.h"

#include <QMap>

#include <gtest/gtest.h>

#include <random>

namespace {

// Every live record of a device as its JSON text, keyed by kind and identity.
QMap<QString, QString> liveRecords(const FinanceStore &s)
{
    // Tombstones are left out, so a record deleted on one device and absent on another compare
    // equal. Because whole JSON texts are compared, every field must match, not just the identity.
    QMap<QString, QString> out;
    for (const Wallet &w : s.storedWallets())
        if (!w.deleted)
            out.insert("wallet:" + w.id, RecordJson::toText(w));
    for (const Transaction &t : s.storedTransactions())
        if (!t.deleted)
            out.insert("transaction:" + t.id, RecordJson::toText(t));
    for (const Budget &b : s.storedBudgets())
        if (!b.deleted)
            out.insert("budget:" + b.id(), RecordJson::toText(b));
    for (const Goal &g : s.storedGoals())
        if (!g.deleted)
            out.insert("goal:" + g.id, RecordJson::toText(g));
    return out;
}

// One seeded generator drives every choice, so a seed replays the same sequence of changes, syncs
// and restarts across three devices of one account.
class Scenario
{
public:
    // Members are built in declaration order (h, devices, m_random, m_proxy), so h.port is already
    // set here. The proxy address has no "/api/v1"; the devices append it.
    explicit Scenario(unsigned seed) : m_random(seed), m_proxy(QStringLiteral("http://127.0.0.1:%1").arg(h.port), seed)
    {
        // Syncs through the proxy lose 10% of answers and repeat 10% of requests from the first
        // sign-in on. The sign-up and login calls themselves go to the harness directly.
        m_proxy.setFaults(10, 10);
        const QJsonObject first = h.signUp("many@example.com");
        // Device 0 uses the sign-up session and devices 1 and 2 log into the same account, so all
        // three share one set of records.
        for (int i = 0; i < 3; ++i) {
            devices.push_back(std::make_unique<SyncDevice>(m_proxy.baseAddress() + "/api/v1", h.clock.now()));
            const QJsonObject session = i == 0 ? first : h.post("/auth/login", {{"email", "many@example.com"},
                                                                                 {"password", "password1"}})
                                                             .json();
            // Both intervals are set to an hour so no timer-driven sync interferes; syncs happen
            // only through syncNow.
            devices.back()->sync.setIntervals(3600 * 1000, 3600 * 1000); // syncs happen when the scenario says
            devices.back()->signIn(session);
        }
    }

    void step()
    {
        // Only the chosen device's clock moves, by 0 to 4999 ms, so the three clocks drift apart
        // over the run.
        SyncDevice &d = *devices[pick(3)];
        d.clock.advanceMilliseconds(pick(5000));
        FinanceStore &s = *d.store;
        const QList<Wallet> wallets = s.wallets();
        const QString wallet = wallets.isEmpty() ? QString() : wallets[pick(int(wallets.size()))].id;
        // The list is a local copy, so tx keeps pointing at valid memory while the store changes
        // during this step.
        const QList<Transaction> txs = s.storedTransactions().toList();
        const Transaction *tx = txs.isEmpty() ? nullptr : &txs[pick(int(txs.size()))];
        // There are twelve equally likely cases. Cases 0 and 1 both add a transaction, making
        // additions twice as likely as any other change, and case 11 is a sync.
        switch (pick(12)) {
        case 0:
        case 1:
            if (!wallet.isEmpty()) {
                Transaction t;
                t.id = newUuid();
                t.walletId = wallet;
                t.amountMinor = 1 + pick(100000);
                t.currency = s.storedWallets().value(0).currency.isEmpty() ? QStringLiteral("INR") : currencyOf(s, wallet);
                t.categoryId = QStringLiteral("food");
                t.merchant = QStringLiteral("Shop %1").arg(pick(20));
                t.occurredAt = d.clock.now();
                s.addTransaction(t);
            }
            break;
        case 2:
            if (tx && !tx->deleted)
                s.updateTransaction(tx->copyWith(d.clock.now(), {.amountMinor = 1 + pick(100000)}));
            break;
        case 3:
            if (tx && !tx->deleted)
                s.deleteTransaction(tx->id);
            break;
        case 4:
            s.addWallet(pick(2) ? QStringLiteral("INR") : QStringLiteral("USD"), QStringLiteral("W%1").arg(pick(100)));
            break;
        case 5:
            if (!wallet.isEmpty())
                s.updateWallet(wallet, pick(8), QStringLiteral("Renamed %1").arg(pick(100)));
            break;
        case 6:
            if (!wallet.isEmpty())
                s.changeWalletCurrency(wallet, currencyOf(s, wallet) == "INR" ? "USD" : "INR", 0.5 + pick(100) / 10.0);
            break;
        case 7:
            // Deletion happens only while the device has more than one live wallet, so one always
            // remains.
            if (wallets.size() > 1)
                s.deleteWallet(wallet);
            break;
        case 8:
            if (!wallet.isEmpty()) {
                s.setActiveWallet(wallet);
                Budget b;
                b.walletId = wallet;
                b.categoryId = QStringLiteral("total");
                b.monthlyLimitMinor = 1000 + pick(100000);
                b.currency = currencyOf(s, wallet);
                s.setBudget(b);
            }
            break;
        case 9:
            if (!wallet.isEmpty()) {
                Goal g;
                // Half of the time, when the store has goals, it reuses the first stored goal's
                // id, so saveGoal rewrites an existing goal, which may be a deleted one.
                g.id = pick(2) && !s.storedGoals().isEmpty() ? s.storedGoals()[0].id : newUuid();
                g.walletId = wallet;
                g.name = QStringLiteral("Goal %1").arg(pick(10));
                g.targetMinor = 1000 + pick(100000);
                g.currency = currencyOf(s, wallet);
                s.saveGoal(g);
            }
            break;
        case 10:
            if (!s.storedGoals().isEmpty())
                s.deleteGoal(s.storedGoals()[0].id);
            break;
        case 11:
            d.syncNow();
            break;
        }
        // This is an extra sync with chance 1 in 4, on top of case 11.
        if (pick(4) == 0)
            d.syncNow();
        // A restart has chance 1 in 40 per step, about 3.75 restarts over 150 steps on average.
        if (pick(40) == 0)
            h.restart();
    }

    // With the faults off, everyone syncs until nothing moves any more.
    void settle()
    {
        // Faults are off so that settling converges. Three rounds let a change pushed by the last
        // device in one round reach the earlier devices in the next.
        m_proxy.setFaults(0, 0);
        for (int round = 0; round < 3; ++round) {
            for (auto &d : devices) {
                d->syncNow();
                // ASSERT_EQ in a void member returns from settle only; runSeed still goes on to
                // compare and report.
                ASSERT_EQ(d->sync.state(), SyncState::idle) << d->sync.lastError().value_or("").toStdString();
            }
        }
    }

    ServerHarness h{QStringLiteral("sqlite")};
    std::vector<std::unique_ptr<SyncDevice>> devices;

private:
    // Returns a uniform value in [0, n - 1]. n must be at least 1, which is why callers check for
    // empty lists before passing a size.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    static QString currencyOf(const FinanceStore &s, const QString &walletId)
    {
        for (const Wallet &w : s.storedWallets())
            if (w.id == walletId)
                return w.currency;
        // An unknown wallet id falls back to "INR".
        return QStringLiteral("INR");
    }

    // The proxy is seeded with the same value, so its faults are chosen from its own repeatable
    // sequence.
    std::mt19937 m_random;
    FlakyProxy m_proxy;
};

// Every record a device holds, tombstones included, for explaining a difference.
QMap<QString, QString> allRecords(const FinanceStore &s)
{
    // Uses the same keys as liveRecords so the two maps can be looked up side by side.
    QMap<QString, QString> out;
    for (const Transaction &t : s.storedTransactions())
        out.insert("transaction:" + t.id, RecordJson::toText(t));
    for (const Wallet &w : s.storedWallets())
        out.insert("wallet:" + w.id, RecordJson::toText(w));
    for (const Budget &b : s.storedBudgets())
        out.insert("budget:" + b.id(), RecordJson::toText(b));
    for (const Goal &g : s.storedGoals())
        out.insert("goal:" + g.id, RecordJson::toText(g));
    return out;
}

// The keys on which two devices differ, with what each holds of them.
std::string differences(const FinanceStore &a, const FinanceStore &b)
{
    // A key counts when either live map lacks it or the texts differ, since value() gives an empty
    // string for a missing key. The full maps then show tombstones or "(none)".
    const QMap<QString, QString> la = liveRecords(a), lb = liveRecords(b), all_a = allRecords(a), all_b = allRecords(b);
    QSet<QString> keys;
    for (auto it = la.cbegin(); it != la.cend(); ++it)
        if (lb.value(it.key()) != it.value())
            keys.insert(it.key());
    for (auto it = lb.cbegin(); it != lb.cend(); ++it)
        if (la.value(it.key()) != it.value())
            keys.insert(it.key());
    std::string out;
    for (const QString &k : keys)
        out += k.toStdString() + "\n  first:  " + all_a.value(k, "(none)").toStdString() + "\n  second: "
            + all_b.value(k, "(none)").toStdString() + "\n";
    return out;
}

// Forward declarations let runSeed call serviceView, which is defined below it.
class Scenario;
std::string serviceView(Scenario &scenario, const FinanceStore &a, const FinanceStore &b);

void runSeed(unsigned seed)
{
    // Adds the seed to every failure message, so a failing run can be repeated with
    // KOVANI_CONVERGENCE_FIRST_SEED.
    SCOPED_TRACE("seed " + std::to_string(seed));
    Scenario scenario(seed);
    for (int i = 0; i < 150; ++i)
        scenario.step();
    scenario.settle();
    const QMap<QString, QString> expected = liveRecords(*scenario.devices[0]->store);
    // Guards against a vacuous pass in which every device ended up with no live records.
    EXPECT_FALSE(expected.isEmpty());
    for (size_t i = 1; i < scenario.devices.size(); ++i)
        EXPECT_TRUE(liveRecords(*scenario.devices[i]->store) == expected)
            << "device " << i << " differs:\n" << differences(*scenario.devices[0]->store, *scenario.devices[i]->store)
            << "the service holds:\n" << serviceView(scenario, *scenario.devices[0]->store, *scenario.devices[i]->store);
    // A fresh device pulling everything from the service sees the same.
    SyncDevice fresh(QStringLiteral("http://127.0.0.1:%1/api/v1").arg(scenario.h.port), scenario.h.clock.now());
    fresh.signIn(scenario.h.post("/auth/login", {{"email", "many@example.com"}, {"password", "password1"}}).json());
    EXPECT_TRUE(liveRecords(*fresh.store) == expected)
        << "the service differs:\n" << differences(*scenario.devices[0]->store, *fresh.store);
}

// What the service keeps of the records on which two devices differ.
std::string serviceView(Scenario &scenario, const FinanceStore &a, const FinanceStore &b)
{
    const std::string diff = differences(a, b);
    std::string out;
    const RecordPage all = scenario.h.server->storage().changesSince(1, 0, 1000000);
    for (const StoredRecord &r : all.records) {
        // A stored record is listed when its id appears anywhere in the difference text.
        if (diff.find(r.recordId.toStdString()) != std::string::npos)
            out += "  seq " + std::to_string(all.cursor) + " " + r.body.toStdString() + "\n";
    }
    return out;
}

TEST(ConvergenceTest, DevicesAndTheServiceAgreeAfterRandomChangesAndFaults)
{
    // By default seeds 1 to 3 run; for example, SEEDS=100 with FIRST_SEED=50 runs seeds 50 to 149.
    const int seeds = qEnvironmentVariableIsSet("KOVANI_CONVERGENCE_SEEDS")
        ? qEnvironmentVariableIntValue("KOVANI_CONVERGENCE_SEEDS")
        : 3;
    const unsigned first = qEnvironmentVariableIsSet("KOVANI_CONVERGENCE_FIRST_SEED")
        ? unsigned(qEnvironmentVariableIntValue("KOVANI_CONVERGENCE_FIRST_SEED"))
        : 1;
    for (unsigned seed = first; seed < first + unsigned(seeds); ++seed) {
        runSeed(seed);
        // Stops at the first failing seed, so the output names a single seed.
        if (::testing::Test::HasFailure())
            break;
    }
}

TEST(ConvergenceTest, ADeviceWhoseClockRunsDaysAheadDoesNotWinConflicts)
{
    ServerHarness h(QStringLiteral("sqlite"));
    const QString base = QStringLiteral("http://127.0.0.1:%1/api/v1").arg(h.port);
    SyncDevice honest(base, h.clock.now());
    honest.signIn(h.signUp("clock@example.com"));
    // 3 × 24 × 3600 × 10^6 = 259,200,000,000 µs; the 3LL keeps the product in 64 bits.
    SyncDevice ahead(base, h.clock.now().addMicroseconds(3LL * 24 * 3600 * 1000 * 1000));
    ahead.signIn(h.post("/auth/login", {{"email", "clock@example.com"}, {"password", "password1"}}).json());
    const QString wallet = honest.store->activeWalletId();

    // The ahead device writes first but stamps the change three days later than the honest one.
    ahead.store->updateWallet(wallet, 1, QStringLiteral("From the future"));
    ahead.syncNow();
    honest.store->updateWallet(wallet, 2, QStringLiteral("Honest"));
    honest.syncNow();
    SyncDevice third(base, h.clock.now());
    third.signIn(h.post("/auth/login", {{"email", "clock@example.com"}, {"password", "password1"}}).json());
    // The third device starts empty, so it shows only what the service kept: the change that
    // arrived last.
    EXPECT_EQ(third.store->wallets()[0].name, "Honest");
}

} // namespace
