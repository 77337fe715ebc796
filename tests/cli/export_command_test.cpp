// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_runner.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Each test starts with one wallet and two imported transactions. The wallet's name holds an
// accented letter, an ampersand and a period, which exercises the file-name rules.
class ExportCommand : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(cli.run({"wallet", "add", "Café & Co.", "INR"}).exitCode, 0);
        // The import goes through standard input ("-"). Both rows end up in the wallet just added,
        // as the Wallet column of the CSV shows. Amount 12345 minor units appears as -123.45 and 5
        // appears as 0.05.
        const QString ledger = QStringLiteral(R"([
          {"id":"t1","walletId":"w","type":"expense","amountMinor":12345,"currency":"INR","categoryId":"food","merchant":"Smith, John","occurredAt":"2025-03-05T13:00:00"},
          {"id":"t2","walletId":"w","type":"income","amountMinor":5,"currency":"INR","categoryId":"salary","merchant":"Acme","occurredAt":"2025-03-01T09:00:00"}])");
        ASSERT_EQ(cli.run({"tx", "import", "-"}, ledger).exitCode, 0);
        ASSERT_TRUE(out.isValid());
    }

    // Every export gets a fixed --now of 20 March 2025, so periods are measured against that date
    // rather than the runner's clock, which sits at 0 ms. Without --period the export covers that
    // month, hence the "2025-03" in the file name.
    CliRunner::Outcome exportWith(QStringList words)
    {
        words.prepend(QStringLiteral("export"));
        words << QStringLiteral("--now") << QStringLiteral("2025-03-20T12:00");
        return cli.run(words);
    }

    [[nodiscard]] QString file(const char *name) const { return QDir(out.path()).filePath(QString::fromLatin1(name)); }

    CliRunner cli{Instant::fromMilliseconds(0)};
    QTemporaryDir out;
};

TEST_F(ExportCommand, WritesTheCsvUnderItsSuggestedNameAndPrintsThePath)
{
    // When --out names a folder, the file is written there under a name built from the wallet name
    // ("caf-co") and the period.
    const auto r = exportWith({"csv", "--out", out.path()});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QString path = file("kovani-caf-co-2025-03.csv");
    EXPECT_EQ(r.out.trimmed(), QDir::toNativeSeparators(path));
    QFile csv(path);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    // Rows come oldest first, each line ends in CRLF, and the payee that contains a comma is
    // quoted. Category ids are written as display names, and expense amounts carry a minus sign.
    EXPECT_EQ(csv.readAll(), QByteArray("\xEF\xBB\xBF"
                                        "Date,Time,Type,Counted as,Category,Payee,Amount,Currency,Note,Wallet\r\n"
                                        "2025-03-01,09:00,Income,Income,Salary,Acme,0.05,INR,,Caf\xC3\xA9 & Co.\r\n"
                                        "2025-03-05,13:00,Expense,Spending,Food & dining,\"Smith, John\",-123.45,INR,,"
                                        "Caf\xC3\xA9 & Co.\r\n"));

    // A file path is taken as it is; without --out the file goes to the current folder.
    EXPECT_EQ(exportWith({"csv", "--period", "this-year", "--out", file("mine.csv")}).exitCode, 0);
    EXPECT_TRUE(QFile::exists(file("mine.csv")));
    // The current directory is process-wide, so it is changed only for the one run and restored
    // right after it.
    const QString here = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(out.path()));
    const auto inCurrent = exportWith({"csv", "--period", "all"});
    QDir::setCurrent(here);
    EXPECT_EQ(inCurrent.exitCode, 0);
    EXPECT_TRUE(QFile::exists(file("kovani-caf-co-all.csv")));
}

TEST_F(ExportCommand, NothingToExportOrBadInputWritesNothing)
{
    // "last-month" relative to the fixed --now is February 2025, which has no transactions. The
    // command exits 1, writes the message to standard error and prints nothing to standard output.
    const auto empty = exportWith({"csv", "--period", "last-month", "--out", out.path()});
    EXPECT_EQ(empty.exitCode, 1);
    EXPECT_EQ(empty.err.trimmed(), QStringLiteral("No transactions in last month to export."));
    EXPECT_TRUE(empty.out.isEmpty());

    // An unknown format or period is a usage error with exit 2.
    EXPECT_EQ(exportWith({"xlsx"}).exitCode, 2);
    EXPECT_EQ(exportWith({"csv", "--period", "soon"}).exitCode, 2);

    // The missing subfolder is not created, so the export fails with exit 1. The output folder
    // stays empty, which shows no partial file is left behind.
    const auto unwritable = exportWith({"csv", "--out", file("missing/x.csv")});
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_TRUE(unwritable.err.startsWith(QLatin1String("error: Could not export the file.")));
    EXPECT_TRUE(QDir(out.path()).isEmpty());
}

} // namespace
