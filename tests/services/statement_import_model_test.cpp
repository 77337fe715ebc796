// SPDX-License-Identifier: GPL-3.0-or-later
#include "ledger_fixtures.h"
#include "records/record_limits.h"
#include "statement_import/csv_mapping_memory.h"
#include "statement_import/statement_import_model.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Fixtures;

namespace {

QString fixture(const char *name)
{
    return QStringLiteral(KOVANI_TEST_DATA "/statements/") + QLatin1String(name);
}

class StatementImport : public ::testing::Test
{
protected:
    // Members are built in declaration order, so `l` exists before `s` binds to its store and
    // `giro` is added to it; reordering these three would use an unbuilt ledger.
    Ledger l{local(2025, 3, 15, 18, 0)};
    // Bound to the store object that is current at construction; `l.reload()` would replace and
    // destroy that store and leave `s` dangling, so these tests never reload.
    FinanceStore &s = *l.store;
    // The first wallet; later tests expect it to stay the active one and count it among
    // `s.wallets()`.
    Wallet giro = s.addWallet(QStringLiteral("EUR"), QStringLiteral("Giro"));

    // Stores an EUR record in `giro` with `merchant` and `note` set over the fixture defaults, and
    // returns the copy that carries the generated id.
    Transaction record(const QString &merchant, qint64 amountMinor, Instant at, const QString &note = {},
                       TransactionType type = TransactionType::expense, const QString &categoryId = QStringLiteral("food"))
    {
        Transaction t = transaction(giro.id, amountMinor, at, type, categoryId, QStringLiteral("EUR"));
        t.merchant = merchant;
        t.note = note;
        s.addTransaction(t);
        return t;
    }

    // A file of this test's own, holding `bytes`.
    QString write(const QString &name, const QByteArray &bytes)
    {
        // A failed open records a test failure but still hands back the path, so the test goes on
        // and fails on what it reads.
        const QString path = files.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }

    // A fresh directory per test, removed with everything in it when the fixture is destroyed.
    QTemporaryDir files;

    // "status|reason|merchant|amount|category|ticked" per row.
    static QStringList summary(const StatementImportModel &m)
    {
        // Expenses are negated, so a 4250 expense shows as -4250 and an income of 15000 as 15000;
        // an unticked row ends in a bare "|".
        QStringList out;
        for (const StatementEntry &r : m.rows())
            out.append(QStringList{StatementStatuses::jsonText(r.status), r.reason, r.merchant,
                                   QString::number(r.type == TransactionType::expense ? -r.amountMinor : r.amountMinor),
                                   r.categoryId, r.selected ? QStringLiteral("ticked") : QString()}
                           .join(u'|'));
        return out;
    }
};

TEST_F(StatementImport, FindsWhatTheLedgerAlreadyHolds)
{
    // The statement's merchant is "Corner Grocer & Deli", yet row 0 is expected as a duplicate of
    // this record, so the merchant match is not exact equality.
    record(QStringLiteral("Corner Grocer"), 4250, local(2025, 3, 3, 9, 15));
    // Its date, amount and merchant match no row, so only the reference in the note can make row 2
    // a duplicate.
    record(QStringLiteral("Anything"), 1, local(2025, 2, 1), QStringLiteral("Imported \u00B7 ref tx-1003"));
    // Holding the reference's characters is not citing it.
    record(QStringLiteral("Friend"), 2, local(2025, 2, 2), QStringLiteral("paid TX-1002 back"));
    // Same merchant as row 1 but another amount: row 1 stays new and takes its "salary" category
    // from this record.
    record(QStringLiteral("Salary March"), 100000, local(2025, 2, 4), {}, TransactionType::income, QStringLiteral("salary"));

    StatementImportModel m(&s);
    ASSERT_TRUE(m.open(fixture("statement_v1.ofx")));
    EXPECT_EQ(summary(m), (QStringList{
                              "duplicate|Already added: same date, amount and merchant|Corner Grocer & Deli|-4250|other|",
                              "new||Salary March|15000|salary|ticked",
                              "duplicate|Already added: same bank reference|Streamly|-999|other|",
                              "unreadable|More decimals than EUR has|Odd Amount|0|other|",
                              "unreadable|Zero amount|Nothing|0|other|",
                          }));
    EXPECT_TRUE(m.rows().at(1).fromHistory);
    EXPECT_EQ(m.duplicateOf(0).value_or(Transaction{}).merchant, QStringLiteral("Corner Grocer"));
    EXPECT_FALSE(m.duplicateOf(1));
    EXPECT_EQ(m.rows().at(0).note, QStringLiteral("Card 4421"));
    // The summary shows 0 for this unreadable row, but the amount text keeps all three decimals
    // that EUR cannot hold.
    EXPECT_EQ(m.amountText(3), QStringLiteral("-1.005 EUR"));
    m.setSelected(3, true);
    EXPECT_FALSE(m.rows().at(3).selected) << "an unreadable row cannot be ticked";

    // `add` stores only ticked rows; row 1 is the only one, so exactly one record is expected.
    const qsizetype before = s.transactions().size();
    const QList<Transaction> added = m.add();
    ASSERT_EQ(added.size(), 1);
    EXPECT_EQ(added.first().note, QStringLiteral("ref TX-1002"));
    EXPECT_EQ(added.first().occurredAt, local(2025, 3, 4, 12, 0));
    EXPECT_EQ(added.first().type, TransactionType::income);
    EXPECT_EQ(s.transactions().size(), before + 1);

    // The same statement again: what it added is now found by its reference.
    StatementImportModel again(&s);
    // The added record's note now carries the row's reference, so the row is found again and
    // nothing is ticked.
    ASSERT_TRUE(again.open(fixture("statement_v1.ofx")));
    EXPECT_EQ(again.rows().at(1).status, StatementStatus::duplicate);
    EXPECT_EQ(again.selectedCount(), 0);
}

TEST_F(StatementImport, SendsEachCurrencyToItsWalletAndCreatesMissingOnes)
{
    StatementImportModel m(&s);
    ASSERT_TRUE(m.open(fixture("statement_v2.ofx")));
    // Only an EUR wallet exists, so no USD target is known before adding.
    EXPECT_FALSE(m.targetWallet(QStringLiteral("USD")));
    // Two bus fares of one day with their own bank ids are two fares.
    EXPECT_EQ(summary(m), (QStringList{
                              "new||Rose & Thorn Florist|-6420|other|ticked",
                              "new||Payment - Thank You|50000|other|ticked",
                              "new||Bus Fare|-350|other|ticked",
                              "new||Bus Fare|-350|other|ticked",
                          }));
    // Shown with the currency symbol and a U+2212 minus sign, not a hyphen.
    EXPECT_EQ(m.amountText(0), QStringLiteral("\u2212$64.20"));
    // Adding creates a USD wallet named after its code, puts all four rows there and leaves `giro`
    // active.
    const QList<Transaction> added = m.add();
    ASSERT_EQ(added.size(), 4);
    ASSERT_EQ(s.wallets().size(), 2);
    const auto usd = m.targetWallet(QStringLiteral("USD"));
    ASSERT_TRUE(usd);
    EXPECT_EQ(usd->name, QStringLiteral("USD"));
    EXPECT_TRUE(std::all_of(added.cbegin(), added.cend(), [&](const Transaction &t) { return t.walletId == usd->id; }));
    EXPECT_EQ(s.activeWalletId(), giro.id);

    // Chosen by the person: a new wallet although one exists.
    StatementImportModel fresh(&s);
    ASSERT_TRUE(fresh.open(fixture("statement_v2.ofx")));
    // Every row now matches what was just added, so none is ticked.
    EXPECT_EQ(fresh.selectedCount(), 0);
    // XYZ is not a currency of this file, so no new wallet can be chosen for it.
    EXPECT_FALSE(fresh.useNewWallet(QStringLiteral("XYZ")));
    // Rows compared against a new, empty wallet have nothing to match, so all four are ticked
    // again.
    ASSERT_TRUE(fresh.useNewWallet(QStringLiteral("USD")));
    EXPECT_EQ(fresh.selectedCount(), 4);
    // Choosing the existing wallet again takes the new one back.
    ASSERT_TRUE(fresh.setWallet(usd->id));
    EXPECT_EQ(fresh.targetWallet(QStringLiteral("USD"))->id, usd->id);
    EXPECT_EQ(fresh.selectedCount(), 0);
}

TEST_F(StatementImport, QifRowsTakeTheWalletsCurrencyAndMapCategories)
{
    const Wallet cash = s.addWallet(QStringLiteral("INR"), QStringLiteral("Cash"));
    record(QStringLiteral("Fuel Stop"), 999, local(2025, 1, 20), {}, TransactionType::expense, QStringLiteral("transport"));
    StatementImportModel m(&s);
    // A QIF file names no currency, so the wallet chosen before `open` sets the rows' currency; an
    // unknown wallet id returns false.
    ASSERT_TRUE(m.setWallet(cash.id));
    EXPECT_FALSE(m.setWallet(QStringLiteral("no-such-wallet")));
    ASSERT_TRUE(m.open(fixture("splits_apostrophe.qif")));
    // Row 3 is refused because its splits sum to -25.00 while its total is -30.00.
    EXPECT_EQ(summary(m), (QStringList{
                              "new||Home Store|-123456|other|ticked",
                              "new||Fuel Stop|-4500|transport|ticked",
                              "new||Fresh Market|-2000|groceries|ticked",
                              "unreadable|The split lines add up to -25.00, not to the total -30.00|Book Nook|-3000|other|",
                              "new||Interest paid|42|interest|ticked",
                          }));
    EXPECT_EQ(m.rows().at(0).currency, QStringLiteral("INR"));
    EXPECT_EQ(m.rows().at(0).note, QStringLiteral("Household"));
    // The memo and the file's own category are joined with a middle dot.
    EXPECT_EQ(m.rows().at(1).note, QStringLiteral("Diesel \u00B7 Auto:Fuel"));
    // A category of the file that the catalogue does not know leaves the choice to the
    // merchant memory (which learned the fuel stop in the other wallet).
    EXPECT_TRUE(m.rows().at(1).fromHistory);
    // Changing the wallet after `open` changes the currency of rows already read.
    ASSERT_TRUE(m.setWallet(giro.id));
    EXPECT_EQ(m.rows().at(0).currency, QStringLiteral("EUR"));

    m.chooseCategory(0, QStringLiteral("shopping"));
    // An unknown category is ignored, so row 0 keeps "shopping".
    m.chooseCategory(0, QStringLiteral("no-such-category"));
    EXPECT_EQ(m.rows().at(0).categoryId, QStringLiteral("shopping"));
    // Clearing all ticks and then ticking row 2 limits `add` to that one row.
    m.setAllSelected(false);
    m.setSelected(2, true);
    const QList<Transaction> added = m.add();
    ASSERT_EQ(added.size(), 1);
    EXPECT_EQ(added.first().currency, QStringLiteral("EUR"));
    EXPECT_EQ(added.first().categoryId, QStringLiteral("groceries"));
}

TEST_F(StatementImport, TheCsvMappingChangesTheRowsAndIsRememberedOnAdd)
{
    CsvMappingMemory memory(&l.prefs);
    StatementImportModel m(&s, &memory);
    // Counts resets: one from `open` and one from `setMapping`, hence 2 below.
    QSignalSpy reset(&m, &StatementImportModel::rowsReset);
    ASSERT_TRUE(m.open(fixture("bank_debit_credit.csv")));
    // Row messages count from one: "row 4" is index 3, the earlier coffee of the same date and
    // amount as index 4.
    EXPECT_EQ(summary(m), (QStringList{
                              "new||B\u00E4ckerei Kern|-420|other|ticked",
                              "new||Arbeitgeber GmbH|245000|other|ticked",
                              "new||Stadtwerke|-123456|other|ticked",
                              "new||B\u00E4ckerei Kern|-420|other|ticked",
                              "repeated|Same date, amount and payee as row 4 of this file|B\u00E4ckerei Kern|-420|other|",
                              "unreadable|Amount not understood: 12,5x|Kino|0|other|",
                              "unreadable|Both debit and credit hold an amount|Umbuchung|0|other|",
                          }));
    // Only the four new rows are ticked; repeated and unreadable rows are not.
    EXPECT_EQ(m.selectedCount(), 4);

    // Swapping the payee and note columns swaps the texts in every row.
    CsvMapping changed = m.file().mapping();
    changed.payee = 2;
    changed.note = 1;
    m.setMapping(changed);
    EXPECT_EQ(m.rows().at(0).merchant, QStringLiteral("Br\u00F6tchen und Kaffee"));
    EXPECT_EQ(m.rows().at(0).note, QStringLiteral("B\u00E4ckerei Kern"));
    EXPECT_EQ(reset.size(), 2);
    EXPECT_FALSE(memory.mappingFor(m.file().headerKey(), 6)) << "nothing is written before the rows are added";

    // Only `add` writes the mapping into the memory.
    m.add();
    StatementImportModel next(&s, &memory);
    ASSERT_TRUE(next.open(fixture("bank_debit_credit.csv")));
    // The remembered mapping is applied to the same header without being set again.
    EXPECT_EQ(next.file().mapping(), changed);
    EXPECT_EQ(next.rows().at(0).merchant, QStringLiteral("Br\u00F6tchen und Kaffee"));
    // What was added is in the ledger now, and the second coffee of 5 February matches
    // the first one there.
    EXPECT_EQ(next.rows().at(0).status, StatementStatus::duplicate);
    // The row that was repeated within the file now matches the coffee that was added to the
    // ledger.
    EXPECT_EQ(next.rows().at(4).status, StatementStatus::duplicate);

    // A date order given for the file beats the remembered one.
    StatementImportModel monthFirst(&s, &memory);
    // The second option overrides the date order that was remembered for this header.
    ASSERT_TRUE(monthFirst.open(fixture("bank_debit_credit.csv"), {std::nullopt, DateOrder::monthFirst}));
    EXPECT_EQ(monthFirst.rows().at(0).date, QDate(2025, 3, 2));
}

TEST_F(StatementImport, ABadFileIsRefusedAndChangesNothing)
{
    // An empty file resized to one byte past the limit, so it is too large without any content
    // being written.
    const QString large = write(QStringLiteral("large.csv"), {});
    ASSERT_TRUE(QFile::resize(large, StatementFile::maxBytes + 1));
    // Neither date can be read in any order ("31/31" has no valid month), and the message quotes
    // the first text that failed.
    const QString undated = write(QStringLiteral("undated.qif"), "!Type:Bank\nDsometime\nT-1.00\n^\nD2024/31/31\nT-2.00\n^\n");
    const struct
    {
        QString path;
        const char *message;
    } cases[] = {
        {fixture("wild/ofxstatement-dutch-empty.csv"), "The file is empty."},
        {fixture("wild/ofxstatement-dutch-blank-pdf.csv"), "binary data"},
        {fixture("wild/derived-truncated-checking.ofx"), "cut off"},
        {large, "larger than 20 MB"},
        {undated, "No date in this file is in a form Kovani knows (Date not understood: sometime)"},
        {files.filePath(QStringLiteral("missing.ofx")), "no such file"},
    };
    // A stored record and a count of commits, so any write during a refused open would show in the
    // checks below.
    record(QStringLiteral("Corner Grocer"), 4250, local(2025, 3, 3, 9, 15));
    const int commits = l.prefs.commitCount();
    const qsizetype count = s.storedTransactions().size();
    // Each refused file gives an error holding its message, no rows, and an `add` that does
    // nothing.
    for (const auto &c : cases) {
        StatementImportModel m(&s);
        EXPECT_FALSE(m.open(c.path)) << c.message;
        EXPECT_TRUE(m.error().contains(QString::fromUtf8(c.message))) << m.error().toStdString();
        EXPECT_TRUE(m.rows().isEmpty());
        EXPECT_TRUE(m.add().isEmpty());
    }
    EXPECT_EQ(s.storedTransactions().size(), count);
    EXPECT_EQ(l.prefs.commitCount(), commits);
}

// A large file tells how far it has come as it is read, ending at 100 %.
TEST_F(StatementImport, ReportsHowMuchOfTheFileHasComeIn)
{
    // 40000 rows make the file large enough for several progress reports before the end.
    QByteArray csv = "Date,Amount,Payee\n";
    for (int i = 0; i < 40000; ++i)
        csv += QByteArrayLiteral("2025-03-01,-12.50,Corner Grocer and Deli ") + QByteArray::number(i) + '\n';
    const QString path = write(QStringLiteral("large.csv"), csv);

    QList<int> heard;
    const StatementFile file = StatementImportModel::readFile(path, {}, [&](int percent) { heard.append(percent); });
    EXPECT_TRUE(file.error().isEmpty()) << file.error().toStdString();
    EXPECT_EQ(file.rows().size(), 40000);
    // More than two reports, never decreasing, the first below 100 and the last exactly 100.
    ASSERT_GT(heard.size(), 2);
    EXPECT_TRUE(std::is_sorted(heard.cbegin(), heard.cend()));
    EXPECT_LT(heard.first(), 100);
    EXPECT_EQ(heard.last(), 100);
}

TEST_F(StatementImport, LongPayeesAreCutToTheMerchantLimit)
{
    // 79 letters, then a character outside the BMP that the limit would split, then more.
    const QString longName = QString(79, u'a') + QStringLiteral("\U0001F600 tail");
    const QString spaced = QString(79, u'b') + QStringLiteral(" cut here");
    // Two QIF entries whose payees are filled in by `arg`.
    const QString path = write(QStringLiteral("long.qif"),
                               QStringLiteral("!Type:Bank\nD03/01/2025\nT-1.00\nP%1\n^\nD03/02/2025\nT-2.00\nP%2\n^\n")
                                   .arg(longName, spaced)
                                   .toUtf8());

    StatementImportModel m(&s);
    ASSERT_TRUE(m.open(path));
    ASSERT_EQ(m.rows().size(), 2);
    // Only the 79 letters are kept, so the surrogate pair is dropped whole instead of being split.
    EXPECT_EQ(m.rows().at(0).merchant, QString(79, u'a'));
    // The space after the 79th letter does not survive the cut.
    EXPECT_EQ(m.rows().at(1).merchant, QString(79, u'b'));
    const QList<Transaction> added = m.add();
    ASSERT_EQ(added.size(), 2);
    EXPECT_LE(added.at(0).merchant.size(), RecordLimits::merchantMax);
}

} // namespace
