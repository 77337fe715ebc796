// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_runner.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Noon local time on 15 March 2025 is the fixed clock for every runner in these tests.
Instant march15()
{
    return Instant::fromDateTime(QDateTime(QDate(2025, 3, 15), QTime(12, 0), Qt::LocalTime));
}

QString fixture(const char *name)
{
    // KOVANI_TEST_DATA is a string literal that is joined at compile time with the statements
    // subfolder.
    return QStringLiteral(KOVANI_TEST_DATA "/statements/") + QLatin1String(name);
}

QJsonObject jsonObject(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

class ImportCommand : public ::testing::Test
{
protected:
    // Each test gets a fresh runner, so it starts with an empty data folder and no wallets.
    CliRunner cli{march15()};

    QString addWallet(const QString &name, const QString &code)
    {
        const auto r = cli.run({"wallet", "add", name, code, "--json"});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        // Returns the id from the JSON reply. If the command fails, a non-fatal failure is
        // recorded and the id comes back empty.
        return jsonObject(r.out).value(QLatin1String("id")).toString();
    }

    qsizetype transactionCount()
    {
        // Counts the elements of the "tx list --json" array; a reply that is not an array counts
        // as 0.
        return QJsonDocument::fromJson(cli.run({"tx", "list", "--json"}).out.toUtf8()).array().size();
    }

    // A copy of a fixture under another name, to show the name does not matter.
    QString copied(const char *name, const QString &as)
    {
        const QString path = QDir(cli.folder()).filePath(as);
        // QFile::copy does not overwrite an existing file, so any earlier copy is removed first.
        QFile::remove(path);
        EXPECT_TRUE(QFile::copy(fixture(name), path));
        return path;
    }
};

TEST_F(ImportCommand, PrintsTheReviewAsJsonAndAddsTheNewRows)
{
    addWallet(QStringLiteral("Giro"), QStringLiteral("EUR"));
    // The OFX fixture is copied under a .csv name, yet the reply reports "ofx", so the format is
    // not taken from the extension.
    auto r = cli.run({"import", copied("statement_v1.ofx", QStringLiteral("march.csv")), "--dry-run", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The dry run reviews all five rows without writing anything. Rows with more decimals than EUR
    // allows, or with a zero amount, are marked unreadable with a null amountMinor and a reason.
    // The other three are new.
    EXPECT_EQ(r.out.trimmed(),
              QStringLiteral(
                  R"({"format":"ofx","rows":[)"
                  R"({"date":"2025-03-03","type":"expense","amountMinor":4250,"currency":"EUR","merchant":"Corner Grocer & Deli","note":"Card 4421","reference":"TX-1001","status":"new","reason":null},)"
                  R"({"date":"2025-03-04","type":"income","amountMinor":15000,"currency":"EUR","merchant":"Salary March","note":"","reference":"TX-1002","status":"new","reason":null},)"
                  R"({"date":"2025-03-05","type":"expense","amountMinor":999,"currency":"EUR","merchant":"Streamly","note":"Monthly plan","reference":"TX-1003","status":"new","reason":null},)"
                  R"({"date":"2025-03-06","type":"expense","amountMinor":null,"currency":"EUR","merchant":"Odd Amount","note":"","reference":"TX-1004","status":"unreadable","reason":"More decimals than EUR has"},)"
                  R"({"date":"2025-03-07","type":"expense","amountMinor":null,"currency":"EUR","merchant":"Nothing","note":"","reference":"TX-1005","status":"unreadable","reason":"Zero amount"})"
                  R"(],"added":0})"));
    EXPECT_EQ(transactionCount(), 0);

    // The real import adds only the three rows marked new.
    r = cli.run({"import", fixture("statement_v1.ofx"), "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(jsonObject(r.out).value(QLatin1String("added")).toInteger(), 3);
    EXPECT_EQ(transactionCount(), 3);

    // Importing the same statement again matches each row by its bank reference. Row 0 becomes a
    // duplicate and nothing is added.
    r = cli.run({"import", fixture("statement_v1.ofx"), "--json"});
    const QJsonArray rows = jsonObject(r.out).value(QLatin1String("rows")).toArray();
    EXPECT_EQ(rows.at(0).toObject().value(QLatin1String("status")).toString(), QStringLiteral("duplicate"));
    EXPECT_EQ(rows.at(0).toObject().value(QLatin1String("reason")).toString(), QStringLiteral("Already added: same bank reference"));
    EXPECT_EQ(jsonObject(r.out).value(QLatin1String("added")).toInteger(), 0);

    // Plain text output numbers each row and separates date, signed amount, merchant, category and
    // status with middle dots. 4250 minor units in EUR prints as −€42.50. A closing line gives the
    // added count out of all rows.
    r = cli.run({"import", fixture("statement_v1.ofx"), "--dry-run"});
    EXPECT_TRUE(r.out.contains(QStringLiteral("1. 2025-03-03 \u00B7 \u2212\u20AC42.50 \u00B7 Corner Grocer & Deli \u00B7 other \u00B7 duplicate: Already added: same bank reference")))
        << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("0 of 5 rows would be added; nothing was written."))) << r.out.toStdString();
}

TEST_F(ImportCommand, ReadsCsvWithTheMappingAndDateOrderGiven)
{
    addWallet(QStringLiteral("Current"), QStringLiteral("GBP"));
    const QString lloyds = fixture("wild/lloyds-sample-statement.csv");
    // --map gives 1-based column numbers for the date, the debit and credit amounts and the payee.
    // The file carries no currency, so rows take the wallet's GBP.
    auto r = cli.run({"import", lloyds, "--dry-run", "--json", "--map", "date=1,debit=6,credit=7,payee=2"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    QJsonObject first = jsonObject(r.out).value(QLatin1String("rows")).toArray().first().toObject();
    EXPECT_EQ(first.value(QLatin1String("merchant")).toString(), QStringLiteral("DEB"));
    EXPECT_EQ(first.value(QLatin1String("date")).toString(), QStringLiteral("2024-01-15"));
    EXPECT_EQ(first.value(QLatin1String("currency")).toString(), QStringLiteral("GBP"));

    // Read as month/day/year, 15/01/2024 would have month 15. The row becomes unreadable, its date
    // is null and the reason quotes the raw text.
    r = cli.run({"import", lloyds, "--dry-run", "--json", "--date-order", "mdy"});
    first = jsonObject(r.out).value(QLatin1String("rows")).toArray().first().toObject();
    EXPECT_EQ(first.value(QLatin1String("status")).toString(), QStringLiteral("unreadable"));
    EXPECT_EQ(first.value(QLatin1String("reason")).toString(), QStringLiteral("Date not understood: 15/01/2024"));
    EXPECT_TRUE(first.value(QLatin1String("date")).isNull());

    // Forced to read an OFX file as QIF: no account section.
    r = cli.run({"import", fixture("statement_v2.ofx"), "--format", "qif"});
    // A file that cannot be read in the forced format exits 1, not 2, because the arguments
    // themselves are valid.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("no account section"))) << r.err.toStdString();
}

TEST_F(ImportCommand, ExitsOneWhenTheFileCannotBeReadAndTwoForBadArguments)
{
    // Without a wallet, rows that name no currency have nowhere to go.
    const auto noWallet = cli.run({"import", fixture("splits_apostrophe.qif")});
    EXPECT_EQ(noWallet.exitCode, 1);
    EXPECT_TRUE(noWallet.err.contains(QStringLiteral("no wallet to import into"))) << noWallet.err.toStdString();
    addWallet(QStringLiteral("Cash"), QStringLiteral("USD"));
    // Exit 1 marks a file that is missing, empty, cut off or not a statement. Exit 2 marks wrong
    // arguments: operand count, format, date order, wallet, a --map on a non-CSV file, a column
    // outside the file's range, or an unknown option.
    const struct
    {
        QStringList words;
        int exitCode;
        const char *stderrHas;
    } cases[] = {
        {{"import", fixture("wild/derived-truncated-checking.ofx")}, 1, "cut off"},
        {{"import", fixture("wild/ofxstatement-dutch-empty.csv")}, 1, "The file is empty."},
        {{"import", fixture("wild/ofxstatement-dutch-blank-pdf.csv")}, 1, "binary data"},
        {{"import", fixture("wild/jemmyw-not_a_QIF_file.txt")}, 1, "no column of dates"},
        {{"import", fixture("nothing-here.ofx")}, 1, "no such file"},
        {{"import"}, 2, "usage: kovani-cli import"},
        {{"import", "a.ofx", "b.ofx"}, 2, "usage: kovani-cli import"},
        {{"import", fixture("statement_v1.ofx"), "--format", "xls"}, 2, "--format takes csv, ofx or qif"},
        {{"import", fixture("statement_v1.ofx"), "--date-order", "ymd"}, 2, "--date-order takes dmy or mdy"},
        {{"import", fixture("statement_v1.ofx"), "--wallet", "nope"}, 2, "there is no wallet nope"},
        {{"import", fixture("statement_v1.ofx"), "--map", "date=1,amount=2"}, 2, "--map is for CSV files"},
        {{"import", fixture("windows1252.csv"), "--map", "date=1,amount=9"}, 2, "from 1 to 3"},
        {{"import", fixture("windows1252.csv"), "--dryrun"}, 2, "unknown option --dryrun"},
    };
    for (const auto &c : cases) {
        const auto r = cli.run(c.words);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.words.join(u' ').toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.stderrHas))) << r.err.toStdString();
    }
    // None of the failed runs added a row.
    EXPECT_EQ(transactionCount(), 0);

    // A valid statement without transactions is read: no rows.
    const auto r = cli.run({"import", fixture("wild/ofxstatement-french-no-transactions.ofx"), "--json"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.trimmed(), QStringLiteral(R"({"format":"ofx","rows":[],"added":0})"));
}

} // namespace
