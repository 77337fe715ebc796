// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_runner.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

Instant march15()
{
    // The fixed clock puts "now" at noon on 15 March 2025 local time. The summary's "This month"
    // therefore covers March 2025, and a transaction added without --at is dated then.
    return Instant::fromDateTime(QDateTime(QDate(2025, 3, 15), QTime(12, 0), Qt::LocalTime));
}

QJsonArray jsonArray(const QString &text)
{
    // An empty array comes back when the output is not a JSON array, so failed listings read as
    // size 0.
    return QJsonDocument::fromJson(text.toUtf8()).array();
}

class LedgerCommands : public ::testing::Test
{
protected:
    CliRunner cli{march15()};

    QString addWallet(const QString &name, const QString &code)
    {
        const auto r = cli.run({"wallet", "add", name, code, "--json"});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        return QJsonDocument::fromJson(r.out.toUtf8()).object().value(QLatin1String("id")).toString();
    }
};

TEST_F(LedgerCommands, WalletsAndTransactionsPersistAcrossRuns)
{
    const QString cash = addWallet(QStringLiteral("Cash"), QStringLiteral("INR"));
    // The amount may be an arithmetic expression: "120 + 80" becomes 200, printed as −₹200.00 for
    // an expense. --at sets the time of the transaction.
    auto r = cli.run({"tx", "add", "120 + 80", "Corner cafe", "--category", "snacks", "--at", "2025-03-14T09:30"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("−₹200.00"))) << r.out.toStdString();
    // An income without --category gets "salary". 50000 rupees is stored as 5000000 minor units,
    // two decimals for INR.
    r = cli.run({"tx", "add", "50000", "Acme", "--type", "income"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();

    r = cli.run({"tx", "list", "--json"});
    ASSERT_EQ(r.exitCode, 0);
    const QJsonArray list = jsonArray(r.out);
    ASSERT_EQ(list.size(), 2);
    // The list is newest first. The income is dated at the clock's 15 March and the cafe expense
    // at 14 March, so the income comes at index 0.
    const QJsonObject newest = list.at(0).toObject();
    EXPECT_EQ(newest.value(QLatin1String("type")).toString(), QStringLiteral("income"));
    EXPECT_EQ(newest.value(QLatin1String("categoryId")).toString(), QStringLiteral("salary"));
    EXPECT_EQ(newest.value(QLatin1String("amountMinor")).toInteger(), 5000000);
    const QJsonObject cafe = list.at(1).toObject();
    // No --wallet was given, so the transaction went to the only wallet, the one just added.
    EXPECT_EQ(cafe.value(QLatin1String("walletId")).toString(), cash);
    EXPECT_EQ(cafe.value(QLatin1String("occurredAt")).toString(), QStringLiteral("2025-03-14T09:30:00.000Z"));

    r = cli.run({"tx", "delete", cafe.value(QLatin1String("id")).toString()});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(jsonArray(cli.run({"tx", "list", "--json"}).out).size(), 1);
    // Deleting an unknown id is a refusal with exit 1, not a usage error.
    r = cli.run({"tx", "delete", "no-such-id"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("no transaction")));
}

TEST_F(LedgerCommands, BadArgumentsPrintUsageAndWriteNothing)
{
    // Most cases are usage or validation errors with exit 2. Adding a transaction before any
    // wallet exists exits 1. Colour indexes run from 0 to 7, and budgets accept only spending
    // categories and months as YYYY-MM.
    const struct
    {
        QStringList words;
        int exitCode;
        const char *stderrHas;
    } cases[] = {
        {{"wallet", "add", "Cash", "XYZ"}, 2, "Unsupported currency"},
        {{"wallet", "add", "Cash"}, 2, "usage: kovani-cli wallet"},
        {{"wallet", "add", "  ", "INR"}, 2, "needs a name"},
        {{"wallet", "add", "Cash", "INR", "--colour", "3"}, 2, "unknown option --colour"},
        {{"wallet", "add", "Cash", "INR", "--color", "9"}, 2, "0 to 7"},
        {{"tx", "add", "12", "Cafe"}, 1, "no wallet yet"},
        {{"tx", "frobnicate"}, 2, "usage: kovani-cli tx"},
        {{"budget", "set", "salary", "100"}, 2, "spending category"},
        {{"budget", "set", "food", "100", "--month", "2025-13"}, 2, "YYYY-MM"},
        {{"explode"}, 2, "unknown command explode"},
        {{}, 2, "usage: kovani-cli"},
    };
    for (const auto &c : cases) {
        const auto r = cli.run(c.words);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.words.join(u' ').toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.stderrHas))) << r.err.toStdString();
    }
    // None of the rejected commands created a wallet.
    EXPECT_EQ(jsonArray(cli.run({"wallet", "list", "--json"}).out).size(), 0);

    addWallet(QStringLiteral("Cash"), QStringLiteral("USD"));
    const struct
    {
        QStringList words;
        const char *stderrHas;
    } txCases[] = {
        {{"tx", "add", "0", "Cafe"}, "not an amount above 0 in USD"},
        {{"tx", "add", "1.005", "Cafe"}, "not an amount"},
        {{"tx", "add", "5", ""}, "1 to 80"},
        {{"tx", "add", "5", QString(81, u'x')}, "1 to 80"},
        {{"tx", "add", "5", "Cafe", "--type", "gift"}, "expense, income or refund"},
        {{"tx", "add", "5", "Cafe", "--category", "caviar"}, "unknown category caviar"},
        {{"tx", "add", "5", "Cafe", "--at", "soon"}, "YYYY-MM-DDTHH:MM"},
    };
    for (const auto &c : txCases) {
        const auto r = cli.run(c.words);
        EXPECT_EQ(r.exitCode, 2) << c.words.join(u' ').toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.stderrHas))) << r.err.toStdString();
    }
    EXPECT_EQ(jsonArray(cli.run({"tx", "list", "--json"}).out).size(), 0);
}

TEST_F(LedgerCommands, BudgetsFollowTheStoreRules)
{
    addWallet(QStringLiteral("Cash"), QStringLiteral("INR"));
    // "7,000" with a group separator is accepted. Set without --month, it is the budget for months
    // without their own, while March gets its own 9000.
    ASSERT_EQ(cli.run({"budget", "set", "food", "7,000"}).exitCode, 0);
    ASSERT_EQ(cli.run({"budget", "set", "food", "9000", "--month", "2025-03"}).exitCode, 0);
    // A total of 8000 for March is refused with exit 1 because March's category budgets already
    // add up to ₹9,000.00.
    auto r = cli.run({"budget", "set", "total", "8000"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("already add up to ₹9,000.00"))) << r.err.toStdString();

    r = cli.run({"budget", "list", "--json"});
    QJsonArray list = jsonArray(r.out);
    ASSERT_EQ(list.size(), 1);
    // The default listing covers the clock's month. March's budget id ends in ":2025-03".
    EXPECT_EQ(list.at(0).toObject().value(QLatin1String("id")).toString().right(8), QStringLiteral(":2025-03"));
    list = jsonArray(cli.run({"budget", "list", "--month", "2025-04", "--json"}).out);
    ASSERT_EQ(list.size(), 1);
    // April has no budget of its own, so it falls back to the 7,000 budget: 700000 minor units.
    EXPECT_EQ(list.at(0).toObject().value(QLatin1String("monthlyLimitMinor")).toInteger(), 700000);

    // A limit of 0 removes the budget set without a month, so April then lists nothing.
    ASSERT_EQ(cli.run({"budget", "set", "food", "0"}).exitCode, 0);
    EXPECT_EQ(jsonArray(cli.run({"budget", "list", "--month", "2025-04", "--json"}).out).size(), 0);
}

TEST_F(LedgerCommands, BackupAndRestoreRoundTripAllOrNothing)
{
    const QString wallet = addWallet(QStringLiteral("Cash"), QStringLiteral("INR"));
    ASSERT_EQ(cli.run({"tx", "add", "10", "A"}).exitCode, 0);
    ASSERT_EQ(cli.run({"tx", "add", "20", "B"}).exitCode, 0);
    const QString tx = jsonArray(cli.run({"tx", "list", "--json"}).out).at(0).toObject().value(QLatin1String("id")).toString();
    ASSERT_EQ(cli.run({"tx", "delete", tx}).exitCode, 0);
    const QString backupFile = QDir(cli.folder()).filePath(QStringLiteral("backup.json"));
    // Writing to a file and writing to standard output must give the same document.
    ASSERT_EQ(cli.run({"backup", backupFile}).exitCode, 0);
    const auto stdoutBackup = cli.run({"backup"});
    QFile f(backupFile);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll()).trimmed();
    EXPECT_EQ(text, stdoutBackup.out.trimmed());
    const QJsonObject doc = QJsonDocument::fromJson(text.toUtf8()).object();
    // The deleted transaction stays in the backup as a tombstone, so both transactions appear.
    EXPECT_EQ(doc.value(QLatin1String("transactions")).toArray().size(), 2); // tombstone included
    EXPECT_EQ(doc.value(QLatin1String("activeWallet")).toString(), wallet);

    // Into a non-empty ledger only with --replace.
    auto r = cli.run({"restore", "-"}, text);
    // The ledger already holds data, so restore refuses with exit 1 and points to --replace.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("--replace")));

    CliRunner fresh(march15());
    r = fresh.run({"restore", "-"}, text);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Restoring into an empty folder and backing up again gives exactly the same text.
    EXPECT_EQ(fresh.run({"backup"}).out.trimmed(), text);

    // One unreadable record: nothing is written and the error names it.
    QJsonObject broken = doc;
    QJsonArray txs = broken.value(QLatin1String("transactions")).toArray();
    QJsonObject second = txs.at(1).toObject();
    second.remove(QLatin1String("amountMinor"));
    txs.replace(1, second);
    broken.insert(QLatin1String("transactions"), txs);
    CliRunner other(march15());
    // amountMinor is removed from transactions[1] and the result is restored into a new, empty
    // runner. The restore fails with exit 2 and names the record, and no wallet is written, so a
    // partial restore never happens.
    r = other.run({"restore", "-", "--replace"}, QString::fromUtf8(QJsonDocument(broken).toJson()));
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("transactions[1]"))) << r.err.toStdString();
    EXPECT_EQ(jsonArray(other.run({"wallet", "list", "--json"}).out).size(), 0);
}

TEST_F(LedgerCommands, ImportAddsOneBatchToTheActiveWallet)
{
    const QString wallet = addWallet(QStringLiteral("Cash"), QStringLiteral("INR"));
    const QString batch = QStringLiteral(
        R"([{"id":"imp-1","walletId":"elsewhere","type":"expense","amountMinor":500,"currency":"INR","categoryId":"food","merchant":"A","occurredAt":"2025-03-01T10:00:00Z"},)"
        R"({"id":"imp-2","walletId":"elsewhere","type":"refund","amountMinor":100,"currency":"INR","categoryId":"food","merchant":"B","occurredAt":"2025-03-02T10:00:00Z"}])");
    // The rows name another walletId, yet both land in the active wallet. Their equal updatedAt
    // values show they were written as one batch.
    auto r = cli.run({"tx", "import", "-", "--json"}, batch);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.trimmed(), QStringLiteral(R"({"imported":2})"));
    const QJsonArray list = jsonArray(cli.run({"tx", "list", "--json"}).out);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.at(0).toObject().value(QLatin1String("walletId")).toString(), wallet);
    EXPECT_EQ(list.at(0).toObject().value(QLatin1String("updatedAt")), list.at(1).toObject().value(QLatin1String("updatedAt")));

    // The same ids again, or a foreign currency: refused whole.
    r = cli.run({"tx", "import", "-"}, batch);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("transactions[0]: id imp-1 is already in the ledger")));
    // The ids are renamed so they no longer clash, but the rows are in USD. The batch is refused
    // because it is not the wallet's INR.
    r = cli.run({"tx", "import", "-"}, QString(batch).replace(QLatin1String("imp-"), QLatin1String("new-")).replace(QLatin1String("INR"), QLatin1String("USD")));
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("not the wallet's INR")));
    r = cli.run({"tx", "import", QDir(cli.folder()).filePath(QStringLiteral("missing.json"))});
    EXPECT_EQ(r.exitCode, 2);
    // A missing file also exits 2, and the ledger still holds only the two rows from the first
    // import.
    EXPECT_EQ(jsonArray(cli.run({"tx", "list", "--json"}).out).size(), 2);
}

TEST_F(LedgerCommands, SummaryDescribesTheActiveWallet)
{
    // With no wallets, summary still exits 0 and says so.
    auto r = cli.run({"summary"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.contains(QStringLiteral("No wallets yet")));
    const QString wallet = addWallet(QStringLiteral("Cash"), QStringLiteral("INR"));
    // The "*" marks the active wallet in the plain listing.
    EXPECT_EQ(cli.run({"wallet", "list"}).out.trimmed(), QStringLiteral("* %1  INR  Cash").arg(wallet));
    ASSERT_EQ(cli.run({"tx", "add", "10", "Cafe"}).exitCode, 0);
    r = cli.run({"summary"});
    // The header spans the clock's month, 1 to 31 March 2025.
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("This month (1 – 31 Mar 2025)"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("₹10.00"))) << r.out.toStdString();
}

} // namespace
