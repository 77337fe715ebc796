// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/statement_import/statement_csv_mapping.h"
#include "features/statement_import/statement_import_sheet_model.h"
#include "ledger_fixtures.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

using Fixtures::local;

namespace {

QString fixture(const QString &name)
{
    // Statement fixtures live under the test data directory's statements folder.
    return QStringLiteral(KOVANI_TEST_DATA "/statements/") + name;
}

// A euro ledger that already holds the grocer's purchase of the OFX statement.
struct Sheet
{
    Sheet()
    {
        // 4250 minor units is €42.50 at 09:15 on 3 March 2025, the same purchase the OFX fixture
        // lists.
        Transaction t = Fixtures::transaction(giro.id, 4250, local(2025, 3, 3, 9, 15), TransactionType::expense,
                                              QStringLiteral("food"), QStringLiteral("EUR"));
        t.merchant = QStringLiteral("Corner Grocer & Deli");
        ledger.store->addTransaction(t);
        // The store is attached after seeding, so the model sees the existing purchase when it
        // checks for duplicates.
        model.setStore(ledger.store.get());
    }

    void open(const QString &path)
    {
        // Reading is asynchronous: it reports reading at 0% right away, then the test waits up to
        // 10 s for it to finish at 100%.
        model.openFile(path);
        ASSERT_TRUE(model.reading());
        EXPECT_EQ(model.readPercent(), 0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !model.reading(); }, 10000));
        EXPECT_EQ(model.readPercent(), 100);
    }

    [[nodiscard]] QVariant role(int row, const char *name) const
    {
        // Looks the role up by its QML name through roleNames, so tests use the same names the
        // sheet does.
        return model.data(model.index(row), model.roleNames().key(name));
    }

    [[nodiscard]] QStringList column(const char *name) const
    {
        // Returns one role for every row as text; booleans come out as "true" or "false".
        QStringList out;
        for (int i = 0; i < model.rowCount(); ++i)
            out.append(role(i, name).toString());
        return out;
    }

    // 1 means only the seeded purchase is stored.
    [[nodiscard]] qsizetype recorded() const { return ledger.store->allTransactions().size(); }

    // The ledger is declared before giro and model, because their initialisers use its store. Its
    // clock reads 15 March 2025, 18:00.
    Fixtures::Ledger ledger{local(2025, 3, 15, 18, 0)};
    Wallet giro = ledger.store->addWallet(QStringLiteral("EUR"), QStringLiteral("Giro"));
    StatementImportSheetModel model;
    // Checks the model's structural consistency on every change and stops the test on the first
    // failure.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

} // namespace

TEST(StatementImportSheetModel, ReviewsAStatementAndAddsExactlyTheTickedRows)
{
    Sheet s;
    // Given as the file dialog gives it.
    s.open(QUrl::fromLocalFile(fixture(QStringLiteral("statement_v1.ofx"))).toString());
    ASSERT_TRUE(s.model.loaded());
    EXPECT_EQ(s.model.fileName(), QStringLiteral("statement_v1.ofx"));
    EXPECT_EQ(s.column("status"),
              (QStringList{"duplicate", "new", "new", "unreadable", "unreadable"}));
    // The duplicate starts unticked, and unreadable rows are never ticked.
    EXPECT_EQ(s.column("selected"), (QStringList{"false", "true", "true", "false", "false"}));
    EXPECT_EQ(s.column("merchant").at(1), QStringLiteral("Salary March"));
    EXPECT_EQ(s.column("typeText").mid(1, 2), (QStringList{"Income", "Expense"}));
    EXPECT_EQ(s.column("dateText").first(), QStringLiteral("Mar 3, 2025"));
    // Unreadable rows carry a reason and cannot be selected.
    EXPECT_FALSE(s.role(3, "reason").toString().isEmpty());
    EXPECT_FALSE(s.role(3, "selectable").toBool());
    EXPECT_EQ(s.model.selectionText(), QStringLiteral("2 of 5 selected"));
    EXPECT_EQ(s.model.addText(), QStringLiteral("Add 2 transactions"));

    // An unreadable row cannot be ticked; the duplicate can, and then untick the salary.
    s.model.setSelected(3, true);
    s.model.setSelected(0, true);
    s.model.setSelected(1, false);
    s.model.chooseCategory(2, QStringLiteral("entertainment"));
    EXPECT_EQ(s.column("selected"), (QStringList{"true", "false", "true", "false", "false"}));
    EXPECT_EQ(s.role(2, "categoryId").toString(), QStringLiteral("entertainment"));
    // Ticks and category choices live only in the model until add runs.
    EXPECT_EQ(s.recorded(), 1) << "nothing is written before Add";

    // add returns the count written: the ticked duplicate and the recategorised row. The salary
    // stays out.
    EXPECT_EQ(s.model.add(), 2);
    QStringList added;
    for (const Transaction &t : s.ledger.store->allTransactions())
        added.append(t.merchant + u'|' + t.categoryId);
    added.sort();
    // The seeded purchase and the imported duplicate both appear, so a ticked duplicate is written
    // again.
    EXPECT_EQ(added, (QStringList{"Corner Grocer & Deli|food", "Corner Grocer & Deli|food", "Streamly|entertainment"}));
}

TEST(StatementImportSheetModel, TogglesEveryRowThatCanBeAdded)
{
    Sheet s;
    s.open(fixture(QStringLiteral("statement_v1.ofx")));
    EXPECT_EQ(s.model.toggleAllText(), QStringLiteral("Untick all"));
    // Untick all leaves nothing to add, and the button text flips to Tick all.
    s.model.toggleAll();
    EXPECT_FALSE(s.model.canAdd());
    EXPECT_EQ(s.model.toggleAllText(), QStringLiteral("Tick all"));
    s.model.toggleAll();
    // Tick all selects the three addable rows, including the duplicate, but not the two unreadable
    // ones.
    EXPECT_EQ(s.model.selectionText(), QStringLiteral("3 of 5 selected"));
    EXPECT_EQ(s.model.summaryText(), QStringLiteral("5 transactions \u00B7 1 already added \u00B7 2 unreadable"));
}

TEST(StatementImportSheetModel, ACancelledReviewWritesNothing)
{
    Sheet s;
    s.open(fixture(QStringLiteral("bank_debit_credit.csv")));
    ASSERT_TRUE(s.model.canAdd());
    // Changes the payee mapping without adding.
    s.model.csv()->setColumn(QStringLiteral("payee"), 3);
    // The sheet starts afresh when it opens again.
    s.model.start();
    EXPECT_EQ(s.model.rowCount(), 0);
    EXPECT_FALSE(s.model.loaded());
    EXPECT_EQ(s.recorded(), 1);
    s.open(fixture(QStringLiteral("bank_debit_credit.csv")));
    // The reopened file shows its original payee, because the unsaved mapping was dropped.
    EXPECT_EQ(s.role(0, "merchant").toString(), QStringLiteral("Bäckerei Kern")) << "the mapping is kept only on Add";
}

TEST(StatementImportSheetModel, ARefusedFileShowsWhyAndWritesNothing)
{
    QTemporaryDir dir;
    // Writes bytes to a temporary file; a non-negative size then pads or truncates the file to
    // exactly that length.
    const auto write = [&](const QString &name, const QByteArray &bytes, qint64 size = -1) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        if (size >= 0)
            f.resize(size);
        return f.fileName();
    };
    // An empty file, binary data under a .csv name, a 21 MiB file, a truncated OFX, and a path
    // that does not exist.
    const QString cases[] = {
        write(QStringLiteral("empty.csv"), {}),
        write(QStringLiteral("photo.csv"), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10", 20)),
        write(QStringLiteral("huge.csv"), "Date,Amount\n", 21 * 1024 * 1024),
        fixture(QStringLiteral("wild/derived-truncated-checking.ofx")),
        dir.filePath(QStringLiteral("missing.ofx")),
    };
    for (const QString &path : cases) {
        SCOPED_TRACE(path.toStdString());
        Sheet s;
        s.open(path);
        // Every case sets an error, loads nothing, offers no add, and leaves only the seeded
        // record.
        EXPECT_FALSE(s.model.error().isEmpty());
        EXPECT_FALSE(s.model.loaded());
        EXPECT_FALSE(s.model.canAdd());
        EXPECT_EQ(s.model.add(), 0);
        EXPECT_EQ(s.recorded(), 1);
    }
}

TEST(StatementImportSheetModel, CsvControlsChangeTheRowsAtOnceAndAreRememberedOnAdd)
{
    Sheet s;
    s.open(fixture(QStringLiteral("bank_debit_credit.csv")));
    StatementCsvMapping *csv = s.model.csv();
    ASSERT_TRUE(csv->active());
    // Choice 0 is "Not used"; the header names follow in file order.
    EXPECT_EQ(csv->columnChoices().mid(0, 3), (QStringList{"Not used", "Buchungstag", "Empfänger"}));
    // Day-first dates and decimal commas are detected from the file itself.
    EXPECT_TRUE(csv->dayFirst());
    EXPECT_TRUE(csv->decimalComma());
    // Returns the column index chosen for a role key: 0 means not used, and -1 means the key is
    // unknown.
    const auto choiceOf = [&](const QString &key) {
        for (const QVariant &role : csv->roles()) {
            if (role.toMap().value(QStringLiteral("key")) == key)
                return role.toMap().value(QStringLiteral("choice")).toInt();
        }
        return -1;
    };
    // The file was read with a debit column at choice 4 and no signed amount column.
    EXPECT_EQ(choiceOf(QStringLiteral("debit")), 4);
    EXPECT_EQ(choiceOf(QStringLiteral("amount")), 0);

    // The memo column as payee: the column is taken from the memo.
    csv->setColumn(QStringLiteral("payee"), 3);
    EXPECT_EQ(s.role(0, "merchant").toString(), QStringLiteral("Brötchen und Kaffee"));
    EXPECT_EQ(choiceOf(QStringLiteral("note")), 0);
    // A signed amount column replaces the debit/credit pair.
    csv->setColumn(QStringLiteral("amount"), 5);
    EXPECT_EQ(choiceOf(QStringLiteral("debit")), 0);
    EXPECT_EQ(choiceOf(QStringLiteral("credit")), 0);
    // With no amount source left, the mapping reports a problem and no rows remain.
    csv->setColumn(QStringLiteral("amount"), 0);
    EXPECT_FALSE(csv->problem().isEmpty());
    EXPECT_EQ(s.model.rowCount(), 0);
    csv->setColumn(QStringLiteral("debit"), 4);
    csv->setColumn(QStringLiteral("credit"), 5);
    EXPECT_TRUE(csv->problem().isEmpty());
    // Day first read month first: 03.02. becomes 2 March.
    csv->setDayFirst(false);
    EXPECT_EQ(s.role(0, "dateText").toString(), QStringLiteral("Mar 2, 2025"));
    // Toggling decimal comma off and back on restores the amount as −€4.20.
    csv->setDecimalComma(false);
    EXPECT_FALSE(csv->decimalComma());
    csv->setDecimalComma(true);
    EXPECT_EQ(s.role(0, "amountText").toString(), QStringLiteral("\u2212\u20AC4.20"));

    // Adding saves the mapping, so the next open of the same file uses the memo payee and
    // month-first dates.
    ASSERT_GT(s.model.add(), 0);
    s.model.start();
    s.open(fixture(QStringLiteral("bank_debit_credit.csv")));
    EXPECT_EQ(s.role(0, "merchant").toString(), QStringLiteral("Brötchen und Kaffee"));
    EXPECT_FALSE(s.model.csv()->dayFirst());
}

TEST(StatementImportSheetModel, RowsGoToTheWalletOfTheirCurrencyOrANewOne)
{
    Sheet s;
    s.open(fixture(QStringLiteral("statement_v2.ofx")));
    const auto target = [&] {
        // Expects exactly one target for this file and yields an empty map otherwise, so a wrong
        // count fails the checks below.
        const QVariantList targets = s.model.targets();
        return targets.size() == 1 ? targets.first().toMap() : QVariantMap{};
    };
    EXPECT_EQ(target().value(QStringLiteral("currency")), QStringLiteral("USD"));
    // No USD wallet exists yet, so the target is a new one.
    EXPECT_EQ(target().value(QStringLiteral("walletLabel")), QStringLiteral("New USD wallet"));

    // An existing USD wallet becomes the default target once the file is read again.
    const Wallet card = s.ledger.store->addWallet(QStringLiteral("USD"), QStringLiteral("Card"));
    s.ledger.store->setActiveWallet(s.giro.id);
    s.model.start();
    s.open(fixture(QStringLiteral("statement_v2.ofx")));
    EXPECT_EQ(target().value(QStringLiteral("walletLabel")), QStringLiteral("Card"));
    // The choices are the existing Card wallet and a new wallet.
    EXPECT_EQ(target().value(QStringLiteral("choices")).toList().size(), 2);
    // chooseTarget is keyed by currency and returns true once the choice takes effect.
    ASSERT_TRUE(s.model.chooseTarget(QStringLiteral("USD"), StatementImportSheetModel::newWalletValue));
    EXPECT_EQ(target().value(QStringLiteral("walletLabel")), QStringLiteral("New USD wallet"));
    ASSERT_TRUE(s.model.chooseTarget(QStringLiteral("USD"), card.id));
    EXPECT_EQ(target().value(QStringLiteral("walletLabel")), QStringLiteral("Card"));

    // All four rows land in Card, not in a new wallet.
    EXPECT_EQ(s.model.add(), 4);
    for (const Transaction &t : s.ledger.store->allTransactions()) {
        if (t.currency == QStringLiteral("USD")) {
            EXPECT_EQ(t.walletId, card.id);
        }
    }
}

TEST(StatementImportSheetModel, QifRowsGoToTheChosenWallet)
{
    Sheet s;
    const Wallet cash = s.ledger.store->addWallet(QStringLiteral("INR"), QStringLiteral("Cash"));
    s.ledger.store->setActiveWallet(s.giro.id);
    s.open(fixture(QStringLiteral("splits_apostrophe.qif")));
    // The QIF rows form a single target, shown with the EUR currency.
    ASSERT_EQ(s.model.targets().size(), 1);
    EXPECT_EQ(s.model.targets().first().toMap().value(QStringLiteral("currency")), QStringLiteral("EUR"));
    // An empty currency key selects that single target; moving it to the INR wallet shows its
    // amounts in rupees.
    ASSERT_TRUE(s.model.chooseTarget({}, cash.id));
    EXPECT_EQ(s.model.targets().first().toMap().value(QStringLiteral("walletLabel")), QStringLiteral("Cash"));
    EXPECT_TRUE(s.role(0, "amountText").toString().contains(QStringLiteral("\u20B9")));
}
