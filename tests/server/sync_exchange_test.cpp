// SPDX-License-Identifier: GPL-3.0-or-later
// The "/sync" exchange: last writer wins, tombstones, paging, rejected records and isolation.
#include "server_harness.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

// Builds a wallet with every field the tests push. The stamp is the updatedAt that
// last-writer-wins compares, and deleted=true turns the record into a tombstone.
QJsonObject wallet(const QString &id, const QString &name, const QString &stamp, bool deleted = false)
{
    return {{"id", id}, {"name", name}, {"currency", "INR"}, {"updatedAt", stamp}, {"deleted", deleted}};
}

// Every expense is in INR with a fixed category, merchant and occurredAt; only the id, wallet,
// amount and updatedAt differ between tests.
QJsonObject expense(const QString &id, const QString &walletId, qint64 amount, const QString &stamp)
{
    return {{"id", id},           {"walletId", walletId},        {"type", "expense"},
            {"amountMinor", amount}, {"currency", "INR"},         {"categoryId", "food"},
            {"merchant", "Cafe"},    {"occurredAt", "2026-12-14T10:00:00Z"}, {"updatedAt", stamp}};
}

class SyncExchangeTest : public ::testing::TestWithParam<QString>
{
protected:
    ServerHarness h{GetParam()};

    // Budgets and goals always go as empty arrays. A null since asks for everything from the
    // start, and the answer's cursor is the since for the next call. A non-200 status fails the
    // check with the body shown, but the parsed JSON is still returned.
    QJsonObject sync(const QString &access, const QJsonValue &since, const QJsonArray &wallets = {},
                     const QJsonArray &transactions = {})
    {
        const HttpAnswer a = h.post("/sync", {{"since", since}, {"wallets", wallets}, {"transactions", transactions},
                                              {"budgets", QJsonArray()}, {"goals", QJsonArray()}},
                                    access);
        EXPECT_EQ(a.status, 200) << a.body.toStdString();
        return a.json();
    }
};

TEST_P(SyncExchangeTest, LastWriterWinsWithTiesSettledByText)
{
    const QString access = h.signUp("s@example.com")["accessToken"].toString();
    // Pulling from the start returns the one wallet the account has, the one just pushed.
    const QJsonObject first = sync(access, QJsonValue(), {wallet("w1", "Cash", "2026-12-15T08:00:00.000Z")});
    EXPECT_EQ(first["wallets"].toArray().size(), 1);
    const QString cursor = first["cursor"].toString();

    // Each case pushes w1 against whatever is stored at that moment, in order. replaces says
    // whether the stored version changes, which shows as one returned wallet and a moved cursor.
    // The pushed records differ from "Cash" only in name and stamp, so on equal stamps the name
    // decides. After "Greater, same stamp" wins, the stored stamp is still 08:00:00.000Z, and
    // "Newer" at .001Z beats it.
    struct Case {
        const char *stamp;
        const char *name;
        bool replaces;
    };
    // On equal stamps the greater JSON text wins, as on every device, so all sides agree.
    const Case cases[] = {
        {"2026-12-15T08:00:00.000Z", "Another, same stamp", false},
        {"2026-12-15T07:59:59.999Z", "Older", false},
        {"2026-12-15T08:00:00.000Z", "Greater, same stamp", true},
        {"2026-12-15T08:00:00.001Z", "Newer", true},
    };
    QString since = cursor;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QJsonObject answer = sync(access, since, {wallet("w1", c.name, c.stamp)});
        EXPECT_EQ(answer["wallets"].toArray().size(), c.replaces ? 1 : 0);
        // A losing push leaves the cursor where it was, and a winning one moves it.
        EXPECT_EQ(answer["cursor"].toString() != since, c.replaces);
        since = answer["cursor"].toString();
    }
    // A fresh pull from the start shows the name that won last.
    const QJsonArray all = sync(access, QJsonValue())["wallets"].toArray();
    ASSERT_EQ(all.size(), 1);
    EXPECT_EQ(all[0].toObject()["name"].toString(), "Newer");

    // Pushing the same record again changes nothing.
    const QString settled = sync(access, QJsonValue())["cursor"].toString();
    // Re-pushing the stored content with its own stamp neither replaces the record nor moves the
    // cursor.
    EXPECT_EQ(sync(access, settled, {wallet("w1", "Newer", "2026-12-15T08:00:00.001Z")})["cursor"].toString(), settled);
}

TEST_P(SyncExchangeTest, TombstonesReachADeviceThatComesBackMuchLater)
{
    const QString access = h.signUp("tomb@example.com")["accessToken"].toString();
    sync(access, QJsonValue(), {wallet("w1", "Cash", "2026-12-15T08:00:00Z")},
         {expense("t1", "w1", 500, "2026-12-15T08:00:00Z")});
    // The deletion is the same expense with a later stamp and deleted set, so by last-writer-wins
    // it replaces the stored one.
    QJsonObject gone = expense("t1", "w1", 500, "2026-12-15T09:00:00Z");
    gone["deleted"] = true;
    sync(access, QJsonValue(), {}, {gone});

    // Months later a device that never saw the deletion signs in and pulls from the start.
    h.clock.advanceSeconds(200LL * 24 * 3600);
    const QString later = h.post("/auth/login", {{"email", "tomb@example.com"}, {"password", "password1"}})
                              .json()["accessToken"].toString();
    // Pulled from the start, the expense still comes back, marked deleted, instead of vanishing.
    const QJsonArray seen = sync(later, QJsonValue())["transactions"].toArray();
    ASSERT_EQ(seen.size(), 1);
    EXPECT_TRUE(seen[0].toObject()["deleted"].toBool());
}

TEST_P(SyncExchangeTest, PagesHoldAtMost500RecordsInChangeOrder)
{
    const QString access = h.signUp("page@example.com")["accessToken"].toString();
    QJsonArray many;
    // 1203 transactions plus one wallet make 1204 records. At 500 a page that is 500, 500 and 204,
    // so three pages.
    for (int i = 0; i < 1203; ++i)
        many.append(expense(QStringLiteral("t%1").arg(i), "w1", 100 + i, "2026-12-15T08:00:00Z"));
    // The first page can hold both kinds, so its total counts wallets and transactions together.
    const QJsonObject first = sync(access, QJsonValue(), {wallet("w1", "Cash", "2026-12-15T08:00:00Z")}, many);
    EXPECT_TRUE(first["hasMore"].toBool());
    int total = first["wallets"].toArray().size() + first["transactions"].toArray().size();
    EXPECT_EQ(total, 500);
    QJsonObject page = first;
    int pages = 1;
    while (page["hasMore"].toBool()) {
        // Later calls send only since. Their totals count transactions alone, which adds up to
        // 1204 only if the single wallet came on the first page.
        page = h.post("/sync", {{"since", page["cursor"]}}, access).json();
        total += page["transactions"].toArray().size();
        ++pages;
    }
    EXPECT_EQ(pages, 3);
    EXPECT_EQ(total, 1204);
    // The records go to the last page in the order they were pushed, so the last one is t1202.
    EXPECT_EQ(page["transactions"].toArray().last().toObject()["id"].toString(), "t1202");
}

TEST_P(SyncExchangeTest, RecordsThatFailTheChecksAreRejectedAndStoredNowhere)
{
    // A second account owns wallet "theirs", which bad6 names to test a wallet from another
    // account.
    const QString other = h.signUp("other@example.com")["accessToken"].toString();
    sync(other, QJsonValue(), {wallet("theirs", "Theirs", "2026-12-15T08:00:00Z")});
    const QString access = h.signUp("mine@example.com")["accessToken"].toString();

    QJsonObject unknownCurrency = expense("bad2", "w1", 100, "2026-12-15T08:00:00Z");
    unknownCurrency["currency"] = "XYZ";
    // Of these eight entries only "good" passes, and each of the other seven fails a different
    // check; 42 is not even an object. bad5 is stamped 2026-12-17T08:00, 47 hours past the clock's
    // 2026-12-15T09:00.
    const QJsonArray transactions{
        expense("good", "w1", 100, "2026-12-15T08:00:00Z"),
        QJsonObject{{"id", "bad1"}, {"walletId", "w1"}},                // not readable as a record
        unknownCurrency,
        expense("bad3", "w1", 0, "2026-12-15T08:00:00Z"),                // amount not positive
        expense("../bad4", "w1", 100, "2026-12-15T08:00:00Z"),           // unsafe id
        expense("bad5", "w1", 100, "2026-12-17T08:00:00Z"),              // more than a day ahead
        expense("bad6", "theirs", 100, "2026-12-15T08:00:00Z"),          // another account's wallet
        QJsonValue(42),
    };
    // w1 is pushed in the same exchange as the transactions that name it, and "good" is stored
    // against it.
    const QJsonObject answer = sync(access, QJsonValue(), {wallet("w1", "Mine", "2026-12-15T08:00:00Z")}, transactions);
    const QJsonArray rejected = answer["rejected"].toArray();
    // All seven refusals come back with their kind and a reason, while the one valid record is
    // still stored.
    EXPECT_EQ(rejected.size(), 7);
    for (const QJsonValue &r : rejected) {
        EXPECT_EQ(r.toObject()["kind"].toString(), "transactions");
        EXPECT_FALSE(r.toObject()["reason"].toString().isEmpty());
    }
    const QJsonArray stored = answer["transactions"].toArray();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0].toObject()["id"].toString(), "good");
    // The other account still pulls no transactions, so bad6 did not land with the wallet's owner.
    EXPECT_EQ(sync(other, QJsonValue())["transactions"].toArray().size(), 0);
}

TEST_P(SyncExchangeTest, AccountsNeverSeeOrOverwriteEachOthersRecords)
{
    const QString a = h.signUp("a@example.com")["accessToken"].toString();
    const QString b = h.signUp("b@example.com")["accessToken"].toString();
    sync(a, QJsonValue(), {wallet("w1", "A's wallet", "2026-12-15T08:00:00Z")},
         {expense("t1", "w1", 111, "2026-12-15T08:00:00Z")});
    // Same ids, later stamps: B gets its own records, A's stay as they were.
    sync(b, QJsonValue(), {wallet("w1", "B's wallet", "2026-12-15T09:00:00Z")},
         {expense("t1", "w1", 222, "2026-12-15T09:00:00Z")});

    // A pulls its own name and amount 111, although B pushed the same ids with later stamps. Each
    // account keeps its own records under the same id.
    const QJsonObject seenByA = sync(a, QJsonValue());
    EXPECT_EQ(seenByA["wallets"].toArray()[0].toObject()["name"].toString(), "A's wallet");
    EXPECT_EQ(seenByA["transactions"].toArray()[0].toObject()["amountMinor"].toInt(), 111);
    const QJsonObject seenByB = sync(b, QJsonValue());
    // B sees one wallet, its own, and not A's as well.
    EXPECT_EQ(seenByB["wallets"].toArray().size(), 1);
    EXPECT_EQ(seenByB["transactions"].toArray()[0].toObject()["amountMinor"].toInt(), 222);
}

INSTANTIATE_TEST_SUITE_P(Backends, SyncExchangeTest, ::testing::ValuesIn(serverBackends().toVector()),
                         [](const auto &info) { return info.param.toStdString(); });

} // namespace
