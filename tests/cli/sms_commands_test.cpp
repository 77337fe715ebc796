// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_runner.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Three messages separated by blank lines: a bank debit with a reference number, an OTP with no
// amount, and a USD refund with no date or merchant.
const QString kMessages = QStringLiteral(
    "Rs 250 debited from A/c XX1234 at CAFE MOCHA on 03-03-25. UPI Ref No 123456789012\n\n"
    "Your OTP is 482913\n\n"
    "Refund of USD 12.5 credited\n");

// A fixed local noon on 15 March 2025 used as the runner's clock, so dates taken from "now" stay
// stable.
Instant march15()
{
    return Instant::fromDateTime(QDateTime(QDate(2025, 3, 15), QTime(12, 0), Qt::LocalTime));
}

// QJsonDocument::array() gives an empty array when the text is not a JSON array, so bad output
// shows up as a size mismatch.
QJsonArray jsonArray(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).array();
}

// The OTP yields no amount and is dropped, leaving two objects. The exact prefix pins the key
// order and shows how the debit is read: Rs 250 becomes 25000, the merchant is title-cased, the
// category is food and 03-03-25 becomes 2025-03-03. The refund reads 12.5 as 1250, with a null
// date and an empty merchant.
TEST(SmsCommands, ParsePrintsOneObjectPerMessage)
{
    CliRunner cli(march15());
    const auto r = cli.run({"sms", "parse"}, kMessages);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("[{\"raw\":\"Rs 250 debited from A/c XX1234 at CAFE MOCHA on 03-03-25. "
                                                 "UPI Ref No 123456789012\",\"amountMinor\":25000,\"currency\":\"INR\","
                                                 "\"type\":\"expense\",\"merchant\":\"Cafe Mocha\",\"categoryId\":\"food\","
                                                 "\"date\":\"2025-03-03\"}")))
        << r.out.toStdString();
    const QJsonArray list = jsonArray(r.out);
    ASSERT_EQ(list.size(), 2);
    const QJsonObject refund = list.at(1).toObject();
    EXPECT_EQ(refund.value(QLatin1String("type")).toString(), QStringLiteral("refund"));
    EXPECT_EQ(refund.value(QLatin1String("amountMinor")).toInteger(), 1250);
    EXPECT_TRUE(refund.value(QLatin1String("date")).isNull());
    EXPECT_EQ(refund.value(QLatin1String("merchant")).toString(), QString());

    // "-" names stdin explicitly. With no currency word the currency is null and the category
    // falls back to other.
    const auto bare = cli.run({"sms", "parse", "-"}, QStringLiteral("debited by 45.00"));
    EXPECT_EQ(bare.out.trimmed(), QStringLiteral("[{\"raw\":\"debited by 45.00\",\"amountMinor\":4500,\"currency\":null,"
                                                 "\"type\":\"expense\",\"merchant\":\"\",\"categoryId\":\"other\","
                                                 "\"date\":null}]"));
    // Text without any amount gives an empty array, not an error.
    EXPECT_EQ(cli.run({"sms", "parse"}, QStringLiteral("hello")).out.trimmed(), QStringLiteral("[]"));
}

TEST(SmsCommands, ParseReadsFilesAndReportsBadArguments)
{
    CliRunner cli(march15());
    // The message file is written under cli.folder() and passed as a path argument.
    const QString path = QDir(cli.folder()).filePath(QStringLiteral("messages.txt"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kMessages.toUtf8());
    f.close();
    EXPECT_EQ(jsonArray(cli.run({"sms", "parse", path}).out).size(), 2);

    // Each bad call must exit 2, and stderr must contain the given fragment.
    const struct
    {
        QStringList words;
        const char *stderrHas;
    } cases[] = {
        {{"sms", "parse", QDir(cli.folder()).filePath(QStringLiteral("missing.txt"))}, "cannot read"},
        {{"sms", "parse", "a", "b"}, "usage: kovani-cli sms"},
        {{"sms", "import", "-", "--dryrun"}, "unknown option --dryrun"},
        {{"sms", "send"}, "usage: kovani-cli sms"},
    };
    for (const auto &c : cases) {
        const auto r = cli.run(c.words);
        EXPECT_EQ(r.exitCode, 2) << c.words.join(u' ').toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.stderrHas))) << r.err.toStdString();
    }
}

// Three passes over the same messages: a dry run, a real import, then a repeat that must add
// nothing.
TEST(SmsCommands, ImportAddsTheTickedRowsOnce)
{
    CliRunner cli(march15());
    ASSERT_EQ(cli.run({"wallet", "add", "Cash", "INR"}).exitCode, 0);

    // The dry run matches the INR debit to the existing Cash wallet and plans a new wallet for the
    // USD refund. Nothing is written: tx list stays empty and wallet list still prints a single
    // line.
    auto r = cli.run({"sms", "import", "--dry-run"}, kMessages);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral(
        "1. expense \u20B9250.00 \u00B7 Cafe Mocha \u00B7 food \u00B7 2025-03-03 12:00 \u00B7 would be added to Cash")))
        << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("would be added to a new USD wallet"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("Dry run: 2 of 2 transactions would be added; nothing was written.")));
    EXPECT_EQ(jsonArray(cli.run({"tx", "list", "--json"}).out).size(), 0);
    EXPECT_EQ(cli.run({"wallet", "list"}).out.count(u'\n'), 1);

    // Each date comes from the message, but the time of day comes from --now, so 3 March is
    // stamped 08:30 here where the dry run showed 12:00. The undated refund takes both the date
    // and the time from --now.
    r = cli.run({"sms", "import", "-", "--now", "2025-03-20T08:30"}, kMessages);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("2025-03-03 08:30 \u00B7 added to Cash"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("$12.50 \u00B7 (no merchant) \u00B7 other \u00B7 2025-03-20 08:30 \u00B7 added to USD")))
        << r.out.toStdString();
    // tx list shows one row, the INR debit, and its note carries the bank reference.
    const QJsonArray cash = jsonArray(cli.run({"tx", "list", "--json"}).out);
    ASSERT_EQ(cash.size(), 1);
    EXPECT_EQ(cash.at(0).toObject().value(QLatin1String("note")).toString(),
              QStringLiteral("From message \u00B7 ref 123456789012"));

    // On the repeat, the debit is skipped by its matching bank reference and the refund as a
    // look-alike of the one added on 2025-03-20, so zero rows are added and the count stays at
    // one.
    r = cli.run({"sms", "import", "--now", "2025-03-20T18:00"}, kMessages);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("left out: already added (same bank reference)"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("left out: looks like one you already added on 2025-03-20\n")))
        << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("Added 0 of 2 transactions.")));
    EXPECT_EQ(jsonArray(cli.run({"tx", "list", "--json"}).out).size(), 1);

    // When no message yields an amount, the command exits 1, not the usage code 2, and explains
    // why on stderr.
    r = cli.run({"sms", "import"}, QStringLiteral("Your OTP is 482913"));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("No amount found."))) << r.err.toStdString();
}

} // namespace
