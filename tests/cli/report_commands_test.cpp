// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_runner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// A small March 2025 ledger; "now" is given on every command, as a script would.
class ReportCommands : public ::testing::Test
{
protected:
    // Every test starts from one wallet plus six imported transactions read from stdin ("-"). If
    // either setup step fails, ASSERT stops the test before it runs against a half-built ledger.
    void SetUp() override
    {
        ASSERT_EQ(cli.run({"wallet", "add", "Cash", "INR"}).exitCode, 0);
        // Four entries fall in March 2025. t5 in February and t6 at exactly midnight on 1 April
        // sit just outside that month to test the range edges.
        const QString ledger = QStringLiteral(R"([
          {"id":"t1","walletId":"w","type":"income","amountMinor":500000,"currency":"INR","categoryId":"salary","merchant":"Acme","occurredAt":"2025-03-01T09:00:00"},
          {"id":"t2","walletId":"w","type":"expense","amountMinor":10000,"currency":"INR","categoryId":"food","merchant":"Cafe","occurredAt":"2025-03-05T13:00:00"},
          {"id":"t3","walletId":"w","type":"refund","amountMinor":2000,"currency":"INR","categoryId":"food","merchant":"Cafe","occurredAt":"2025-03-06T13:00:00"},
          {"id":"t4","walletId":"w","type":"expense","amountMinor":50000,"currency":"INR","categoryId":"investments","merchant":"Index fund","occurredAt":"2025-03-10T10:00:00"},
          {"id":"t5","walletId":"w","type":"expense","amountMinor":3000,"currency":"INR","categoryId":"food","merchant":"Cafe","occurredAt":"2025-02-10T13:00:00"},
          {"id":"t6","walletId":"w","type":"expense","amountMinor":7000,"currency":"INR","categoryId":"food","merchant":"Cafe","occurredAt":"2025-04-01T00:00:00"}])");
        ASSERT_EQ(cli.run({"tx", "import", "-"}, ledger).exitCode, 0);
    }

    // Takes the words by value, so appending to them leaves the caller's list alone. It adds
    // --json and a fixed --now of 20 March 2025, so named periods always resolve against March. A
    // non-zero exit fails the check and prints stderr.
    QJsonDocument json(QStringList words)
    {
        words << QStringLiteral("--json") << QStringLiteral("--now") << QStringLiteral("2025-03-20T12:00");
        const auto r = cli.run(words);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        return QJsonDocument::fromJson(r.out.toUtf8());
    }

    // The runner's own clock is the epoch instant. The report queries made through json() pass
    // --now explicitly.
    CliRunner cli{Instant::fromMilliseconds(0)};
};

// this-month covers t1 to t4: spent counts only the food expense (10000), and the 50000 investment
// is reported separately as invested. netSpend is 10000 − 2000 refund = 8000. The range ends at
// 2025-04-01T00:00 exclusive, so t6 is left out, and only food shows in byCategory.
TEST_F(ReportCommands, SummaryCountsByTheOneRule)
{
    const QJsonObject s = json({"summary", "--period", "this-month"}).object();
    EXPECT_EQ(s.value(QLatin1String("income")).toInteger(), 500000);
    EXPECT_EQ(s.value(QLatin1String("spent")).toInteger(), 10000);
    EXPECT_EQ(s.value(QLatin1String("refunds")).toInteger(), 2000);
    EXPECT_EQ(s.value(QLatin1String("invested")).toInteger(), 50000);
    EXPECT_EQ(s.value(QLatin1String("netSpend")).toInteger(), 8000);
    EXPECT_EQ(s.value(QLatin1String("count")).toInteger(), 4); // the 1 April midnight charge is outside
    const QJsonArray byCategory = s.value(QLatin1String("byCategory")).toArray();
    ASSERT_EQ(byCategory.size(), 1);
    EXPECT_EQ(byCategory.at(0).toObject().value(QLatin1String("categoryId")).toString(), QStringLiteral("food"));
    const QJsonObject range = s.value(QLatin1String("range")).toObject();
    EXPECT_EQ(range.value(QLatin1String("start")).toString(), QStringLiteral("2025-03-01T00:00"));
    EXPECT_EQ(range.value(QLatin1String("end")).toString(), QStringLiteral("2025-04-01T00:00"));

    // The end date of a custom range counts as a whole day: 3000 (t5) plus 10000 (t2 at 13:00 on 5
    // March) gives 13000.
    const QJsonObject custom = json({"summary", "--period", "2025-02-01..2025-03-05"}).object();
    EXPECT_EQ(custom.value(QLatin1String("spent")).toInteger(), 13000);
}

TEST_F(ReportCommands, BreakdownTrendAndCompare)
{
    // With now in March, last-3-months gives buckets for January, February and March, oldest
    // first.
    const QJsonArray months = json({"breakdown", "--bucket", "month", "--period", "last-3-months"}).array();
    ASSERT_EQ(months.size(), 3);
    EXPECT_EQ(months.at(0).toObject().value(QLatin1String("start")).toString(), QStringLiteral("2025-01-01T00:00"));
    EXPECT_EQ(months.at(1).toObject().value(QLatin1String("spent")).toInteger(), 3000);
    EXPECT_EQ(months.at(2).toObject().value(QLatin1String("income")).toInteger(), 500000);

    // Two months end at March. March's spent of 8000 equals the summary's netSpend, the 10000
    // expense less the 2000 refund.
    const QJsonArray trend = json({"trend", "--months", "2"}).array();
    ASSERT_EQ(trend.size(), 2);
    EXPECT_EQ(trend.at(0).toObject().value(QLatin1String("month")).toString(), QStringLiteral("2025-02"));
    EXPECT_EQ(trend.at(1).toObject().value(QLatin1String("spent")).toInteger(), 8000);

    // Food is the only spending category in March, so it comes first.
    const QJsonArray compare = json({"compare", "--period", "this-month"}).array();
    ASSERT_FALSE(compare.isEmpty());
    EXPECT_EQ(compare.at(0).toObject().value(QLatin1String("categoryId")).toString(), QStringLiteral("food"));

    // Seven rows, one per weekday, beginning with Monday.
    const QJsonArray weekdays = json({"weekdays", "--period", "this-month"}).array();
    ASSERT_EQ(weekdays.size(), 7);
    EXPECT_EQ(weekdays.at(0).toObject().value(QLatin1String("weekday")).toString(), QStringLiteral("Monday"));
}

TEST_F(ReportCommands, HomeFiguresAnswerInJson)
{
    EXPECT_TRUE(json({"safe-to-spend"}).isObject() || json({"safe-to-spend"}).isNull());
    ASSERT_EQ(cli.run({"budget", "set", "total", "20000"}).exitCode, 0);
    const QJsonObject safe = json({"safe-to-spend"}).object();
    EXPECT_EQ(safe.value(QLatin1String("limit")).toInteger(), 2000000);
    EXPECT_EQ(safe.value(QLatin1String("basis")).toString(), QStringLiteral("total"));
    EXPECT_TRUE(json({"insights"}).isArray());
    EXPECT_TRUE(json({"subscriptions"}).isArray());
    EXPECT_TRUE(json({"subscriptions", "--total"}).object().contains(QLatin1String("monthlyTotal")));
    const QJsonObject investments = json({"investments"}).object();
    EXPECT_EQ(investments.value(QLatin1String("thisMonth")).toInteger(), 50000);
}

// Each query goes through cli.run directly: an unknown period name, a reversed range, an
// unsupported bucket, zero months, an unparseable --now, and an option insights does not take.
// Each must exit 2 with usage text on stderr.
TEST_F(ReportCommands, BadPeriodsAndNowAreUsageErrors)
{
    for (const QStringList &words : {QStringList{"summary", "--period", "fortnight"},
                                     QStringList{"summary", "--period", "2025-03-05..2025-03-01"},
                                     QStringList{"breakdown", "--bucket", "week"},
                                     QStringList{"trend", "--months", "0"},
                                     QStringList{"summary", "--now", "tomorrow"},
                                     QStringList{"insights", "--total"}}) {
        const auto r = cli.run(words);
        EXPECT_EQ(r.exitCode, 2) << words.join(u' ').toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("usage: kovani-cli"))) << r.err.toStdString();
    }
}

} // namespace
