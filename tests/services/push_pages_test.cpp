// SPDX-License-Identifier: GPL-3.0-or-later
// A push is split into pages the service takes: bounded in records and in bytes, kinds in
// the order the service reads them, every record exactly once.
#include "ledger_fixtures.h"
#include "sync/push_pages.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace Fixtures;

namespace {

// One row of the split table: the test builds that many wallets and transactions, splits them with
// the two limits, and expects one record count per page.
struct SplitCase
{
    const char *name;
    int wallets;
    int transactions;
    int noteChars; // of each transaction
    // Passed unchanged to PushPages::split as the per-page record limit.
    qsizetype maxRecords;
    // Passed unchanged as the per-page byte limit.
    qsizetype maxBytes;
    // Records per page in page order, counting wallets and transactions together.
    QList<qsizetype> pageSizes;
};

class PushPagesSplit : public ::testing::TestWithParam<SplitCase>
{
};

// Each page is turned into a request body and parsed back, so this checks what would be sent, not
// the page objects. Every record's kind and id is collected across pages to prove the order.
TEST_P(PushPagesSplit, PagesStayWithinTheLimitsAndKeepEveryRecordInOrder)
{
    const SplitCase c = GetParam();
    FinanceStore::Push push;
    for (int i = 0; i < c.wallets; ++i) {
        Wallet w;
        // Distinct ids let the order check tell the wallets apart.
        w.id = QStringLiteral("w%1").arg(i);
        w.name = QStringLiteral("Wallet");
        w.currency = QStringLiteral("INR");
        push.wallets << w;
    }
    for (int i = 0; i < c.transactions; ++i) {
        Transaction t = transaction(QStringLiteral("w0"), 100 + i, local(2025, 3, 1));
        // The note length is the only thing that makes records large, which drives the
        // byte-bounded cases.
        t.note = QString(c.noteChars, QLatin1Char('n'));
        push.transactions << t;
    }
    const QList<PushPage> pages = PushPages::split(push, c.maxRecords, c.maxBytes);

    QList<qsizetype> sizes;
    QStringList order;
    for (const PushPage &page : pages) {
        // Every page must carry the same cursor, "c1".
        const QByteArray body = PushPages::requestBody(QStringLiteral("c1"), &page);
        QJsonParseError error;
        const QJsonObject request = QJsonDocument::fromJson(body, &error).object();
        // Stops at a malformed body and prints its first 200 bytes.
        ASSERT_EQ(error.error, QJsonParseError::NoError) << body.left(200).toStdString();
        EXPECT_EQ(request["since"].toString(), "c1");
        qsizetype records = 0;
        // All four lists must be present as arrays even when empty; budgets and goals are never
        // filled here, so they add nothing.
        for (const char *list : {"wallets", "transactions", "budgets", "goals"}) {
            ASSERT_TRUE(request[list].isArray()) << list;
            for (const QJsonValue &r : request[list].toArray())
                order << QString::fromLatin1(list) + r[QLatin1String("id")].toString();
            records += request[list].toArray().size();
        }
        sizes << records;
        // A lone record may exceed maxBytes (see OneRecordOverTheBudget), so only pages with two
        // or more records are held to the limit, with 200 bytes of slack.
        if (records > 1) {
            EXPECT_LE(body.size(), c.maxBytes + 200);
        }
    }
    // Comparing the whole list checks both the number of pages and each page's count.
    EXPECT_EQ(sizes, c.pageSizes);
    QStringList expected;
    for (const Wallet &w : push.wallets)
        expected << QStringLiteral("wallets") + w.id;
    for (const Transaction &t : push.transactions)
        expected << QStringLiteral("transactions") + t.id;
    // Wallets first, then transactions, each in pushed order, once each, across all pages
    // together.
    EXPECT_EQ(order, expected);
}

// KindsShareAPage: 3 + 1000 = 1003 records under a 500 limit gives 500 (3 wallets and 497
// transactions), 500 and 3. ExactlyFull: 2 + 498 fills one page exactly. An empty push still
// yields one page with zero records.
INSTANTIATE_TEST_SUITE_P(
    Cases, PushPagesSplit,
    ::testing::Values(SplitCase{"NothingStillOnePage", 0, 0, 0, 500, 1 << 20, {0}},
                      SplitCase{"ExactlyFull", 2, 498, 0, 500, 1 << 20, {500}},
                      SplitCase{"KindsShareAPage", 3, 1000, 0, 500, 1 << 20, {500, 500, 3}},
                      // Large records end a page before the count does.
                      SplitCase{"ByBytes", 0, 10, 3000, 500, 10000, {3, 3, 3, 1}},
                      // A record larger than a page still goes out, on its own.
                      SplitCase{"OneRecordOverTheBudget", 0, 2, 5000, 500, 1000, {1, 1}}),
    [](const ::testing::TestParamInfo<SplitCase> &info) { return std::string(info.param.name); });

// With no page the body holds only the cursor: nullopt becomes JSON null, and a quote inside the
// cursor is escaped.
TEST(PushPagesBody, WithoutAPageOnlySinceIsSent)
{
    EXPECT_EQ(PushPages::requestBody(std::nullopt, nullptr), R"({"since":null})");
    EXPECT_EQ(PushPages::requestBody(QStringLiteral("a\"b"), nullptr), R"({"since":"a\"b"})");
}

} // namespace
