// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui_rig.h"

#include "records/uuid.h"

#include <QFile>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Every test drives this one sheet. SheetRig hands this path to UiRig::load after seeding the
// ledger, so the sheet sees that data when it first loads.
const QString kSheet = QStringLiteral("features/statement_import/StatementImportSheet.qml");

QString fixture(const QString &name)
{
    // Adjacent string literals join at compile time, so KOVANI_TEST_DATA must expand to a string
    // literal. For example, fixture("statement_v1.ofx") yields the test data directory followed by
    // /statements/statement_v1.ofx.
    return QStringLiteral(KOVANI_TEST_DATA "/statements/") + name;
}

// The statement import over a euro ledger that already holds the grocer's purchase of the
// OFX statement, in a window of `size`.
struct SheetRig
{
    // The default 1240 by 820 is also the size shots() returns to after its narrow pass. The
    // body's steps must stay in this order: the wallet must exist before record() uses its id, and
    // the purchase must be stored before load so that the opened statement can match it.
    explicit SheetRig(QSize size = {1240, 820}) : rig(size)
    {
        giro = rig.store->addWallet(QStringLiteral("EUR"), QStringLiteral("Giro")).id;
        // This is 4250 minor units, or 42.50 EUR, on 3 March 2025. Because this one transaction is
        // seeded, recorded() starts at 1, and the tests compare against 1 to show that nothing was
        // written.
        record(QStringLiteral("Corner Grocer & Deli"), 4250, QDate(2025, 3, 3));
        root = rig.load(kSheet);
    }

    // An expense in euros at noon of `day`.
    void record(const QString &merchant, qint64 amount, QDate day)
    {
        Transaction t;
        // A fresh id on each call keeps two records with the same merchant, amount and day as
        // distinct transactions in the store.
        t.id = newUuid();
        t.walletId = giro;
        t.amountMinor = amount;
        t.currency = QStringLiteral("EUR");
        t.categoryId = QStringLiteral("food");
        t.merchant = merchant;
        // The instant is built in local time, so the stored day is the given day in the test's
        // time zone.
        t.occurredAt = Instant::fromDateTime(QDateTime(day, QTime(12, 0), Qt::LocalTime));
        t.createdAt = t.occurredAt;
        rig.store->addTransaction(t);
    }

    // Reviews the file as if chosen in the file dialog, once it is read.
    void open(const QString &path)
    {
        // openFile is a QML function, so its argument goes through as a QVariant. The call only
        // starts the read, which is why the model's reading flag is polled next.
        QMetaObject::invokeMethod(root, "openFile", Q_ARG(QVariant, path));
        QObject *m = model();
        // This waits up to ten seconds. A failed ASSERT here returns from open() only, and the
        // calling test goes on running after it.
        ASSERT_TRUE(QTest::qWaitFor([m] { return !m->property("reading").toBool(); }, 10000));
        // The extra 300 ms lets the rows lay out before the tests look for their text or items.
        rig.settle(300);
    }

    // The model is read fresh on each call rather than cached, so it follows whatever object the
    // sheet holds at that moment.
    [[nodiscard]] QObject *model() const { return root->property("model").value<QObject *>(); }
    [[nodiscard]] bool isOpen() const { return root->property("opened").toBool(); }
    // This counts every stored transaction, not only those in giro.
    [[nodiscard]] qsizetype recorded() const { return rig.store->allTransactions().size(); }

    // Light and dark shots at the wide and the narrow window.
    void shots(const QString &name)
    {
        // Each size is shot in both themes. Afterwards the window goes back to 1240 by 820,
        // whatever size the rig started at, so later steps see the wide layout.
        rig.shotThemes(name);
        rig.resize({800, 820});
        rig.settle(300);
        rig.shotThemes(name + QStringLiteral("-narrow"));
        rig.resize({1240, 820});
        rig.settle(300);
    }

    // The rig owns the window and the store. giro and root point into it, so they are only
    // meaningful while this rig lives.
    UiRig rig;
    QString giro;
    QQuickItem *root = nullptr;
};

// The item below `root` that shows `text` (a drop-down's entry rather than a button that
// shows the same choice).
QQuickItem *itemWithText(QQuickItem *root, const QString &text)
{
    // The search is depth first in child order, so the item itself wins over its children, and the
    // first matching descendant is returned. A null start or no match gives null. Starting the
    // search at the menu item is what keeps it to the menu's entries.
    if (!root)
        return nullptr;
    if (root->property("text").toString() == text)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = itemWithText(child, text))
            return found;
    }
    return nullptr;
}

} // namespace

TEST(StatementImportSheet, ReviewsAnOfxStatementAndAddsTheTickedRows)
{
    SheetRig s;
    // The spy is connected before the file is opened, so no emission is missed.
    QSignalSpy finished(s.root, SIGNAL(finished(bool)));
    s.open(fixture(QStringLiteral("statement_v1.ofx")));
    ASSERT_TRUE(s.isOpen());
    // Five rows are read from the file. The seeded purchase is marked as already added and one row
    // cannot be read, so only two rows start ticked.
    EXPECT_TRUE(s.rig.showsText(QStringLiteral("2 of 5 selected")));
    EXPECT_TRUE(s.rig.showsText(QStringLiteral("Already added")));
    EXPECT_TRUE(s.rig.showsText(QStringLiteral("Unreadable")));
    s.shots(QStringLiteral("statement-import-ofx"));

    // Untick the salary; the grocer stays out as already added.
    QQuickItem *salary = s.rig.find(QStringLiteral("statementRow1"));
    ASSERT_TRUE(salary);
    // The tick is looked up inside the row, because every row has a child with this same object
    // name.
    s.rig.click(salary->findChild<QQuickItem *>(QStringLiteral("rowTick")));
    EXPECT_TRUE(s.rig.showsText(QStringLiteral("1 of 5 selected")));
    // Unticking only changes the selection; nothing is written until the add button is pressed.
    EXPECT_EQ(s.recorded(), 1);

    // The button's label follows the selection count, so after the untick it reads for one
    // transaction.
    s.rig.clickText(QStringLiteral("Add 1 transaction"));
    s.rig.settle(300);
    EXPECT_FALSE(s.isOpen());
    ASSERT_EQ(finished.size(), 1);
    // After an add, the sheet reports finishing with true.
    EXPECT_TRUE(finished.at(0).at(0).toBool());
    ASSERT_EQ(s.recorded(), 2);
    QStringList merchants;
    for (const Transaction &t : s.rig.store->allTransactions())
        merchants.append(t.merchant);
    // The list is sorted because the order of allTransactions() is not relied on. It holds the
    // seeded purchase and the one row still ticked.
    merchants.sort();
    EXPECT_EQ(merchants, (QStringList{QStringLiteral("Corner Grocer & Deli"), QStringLiteral("Streamly")}));
}

TEST(StatementImportSheet, ChoosesACategoryAndCancelsWithoutWriting)
{
    SheetRig s;
    s.open(fixture(QStringLiteral("statement_v2.ofx")));
    // The second statement is in dollars, so the sheet offers to create a wallet in that currency
    // for its rows.
    EXPECT_TRUE(s.rig.showsText(QStringLiteral("New USD wallet")));

    QQuickItem *first = s.rig.find(QStringLiteral("statementRow0"));
    ASSERT_TRUE(first);
    s.rig.click(first->findChild<QQuickItem *>(QStringLiteral("categoryButton")));
    s.rig.settle(300);
    s.rig.shot(QStringLiteral("statement-import-category-light"));
    s.rig.clickText(QStringLiteral("Gifts & donations"));
    s.rig.settle(300);
    EXPECT_TRUE(s.isOpen()) << "choosing a category keeps the review open";
    // Picking a category changes that row only; all four rows are still there.
    EXPECT_EQ(s.model()->property("count").toInt(), 4);
    EXPECT_TRUE(first->findChild<QQuickItem *>(QStringLiteral("categoryButton"))->property("text").toString()
                == QStringLiteral("Gifts & donations"));

    s.rig.clickText(QStringLiteral("Cancel"));
    s.rig.settle(300);
    EXPECT_FALSE(s.isOpen());
    // Cancel writes nothing: the store still holds only the seeded transaction, and no dollar
    // wallet is created beside Giro.
    EXPECT_EQ(s.recorded(), 1);
    EXPECT_EQ(s.rig.store->wallets().size(), 1);
}

TEST(StatementImportSheet, ShowsRowsAlreadyInTheLedgerAndRepeatedInTheFile)
{
    SheetRig s;
    // A second seeded expense, 4.20 EUR on 3 February 2025, matches a row of the CSV file, which
    // marks that row as already added.
    s.record(QStringLiteral("Bäckerei Kern"), 420, QDate(2025, 2, 3));
    s.open(fixture(QStringLiteral("bank_debit_credit.csv")));
    EXPECT_TRUE(s.rig.showsText(QStringLiteral("Already added")));
    EXPECT_TRUE(s.rig.showsText(QStringLiteral("Repeated")));
    QQuickItem *repeated = s.rig.find(QStringLiteral("statementRow4"));
    ASSERT_TRUE(repeated);
    // Row 4 repeats an earlier row of the same file, so it is marked as repeated and starts
    // unticked.
    EXPECT_EQ(repeated->property("status").toString(), QStringLiteral("repeated"));
    EXPECT_FALSE(repeated->property("selected").toBool());
    // The file opens at its heading; the unreadable rows are further down.
    s.rig.reveal(repeated);
    s.rig.settle(100);
    EXPECT_TRUE(s.rig.showsText(QStringLiteral("Unreadable")));
    s.shots(QStringLiteral("statement-import-duplicates"));
}

TEST(StatementImportSheet, ReviewsAQifFileInTheChosenWallet)
{
    SheetRig s;
    s.open(fixture(QStringLiteral("splits_apostrophe.qif")));
    // For this file the sheet asks for a destination, and it shows the only wallet, Giro, as the
    // choice.
    EXPECT_TRUE(s.rig.showsText(QStringLiteral("Rows go to")));
    EXPECT_TRUE(s.rig.showsText(QStringLiteral("Giro")));
    s.shots(QStringLiteral("statement-import-qif"));
}

// Each newly read file shows from the top of its heading, whatever the last one was scrolled to.
TEST(StatementImportSheet, ANewlyReadFileShowsFromItsHeading)
{
    // The window is short so that the list is taller than its view and can scroll away from its
    // heading.
    SheetRig s({800, 600});
    const auto atHeading = [&] {
        QQuickItem *list = s.rig.find(QStringLiteral("statementRows"));
        // The heading is at the top when contentY equals originY. The list is looked up on each
        // call, so a list rebuilt for a new file is still found, and a missing list counts as not
        // at the heading.
        return list && list->property("contentY").toReal() == list->property("originY").toReal();
    };
    s.open(fixture(QStringLiteral("splits_apostrophe.qif")));
    EXPECT_TRUE(atHeading());
    s.rig.reveal(s.rig.find(QStringLiteral("statementRow4")));
    s.rig.settle(100);
    // Revealing the last row scrolls the view, so the next open has a real scroll offset to undo.
    EXPECT_FALSE(atHeading()) << "the last row is below a short window";
    // Opening files of two other formats in turn checks that the reset also holds after CSV and
    // OFX reviews.
    s.open(fixture(QStringLiteral("bank_debit_credit.csv")));
    EXPECT_TRUE(atHeading());
    s.open(fixture(QStringLiteral("statement_v1.ofx")));
    EXPECT_TRUE(atHeading());
}

TEST(StatementImportSheet, CsvColumnsAndFormatsChangeTheRowsAtOnce)
{
    SheetRig s;
    s.open(fixture(QStringLiteral("bank_debit_credit.csv")));
    EXPECT_TRUE(s.rig.showsText(QStringLiteral("Columns")));
    // By default the date column is read month first, which gives Feb 3. The middle dot separates
    // the date, the type and the description.
    EXPECT_TRUE(s.rig.showsText(QStringLiteral("Feb 3, 2025 \u00B7 Expense \u00B7 Brötchen und Kaffee")));
    s.shots(QStringLiteral("statement-import-csv"));

    s.rig.click(s.rig.find(QStringLiteral("csvDayFirst")));
    s.rig.settle(100);
    // Day first changes how the same cell is read, so Feb 3 becomes Mar 2, and the row text
    // updates without reopening the file.
    EXPECT_TRUE(s.rig.showsText(QStringLiteral("Mar 2, 2025 \u00B7 Expense \u00B7 Brötchen und Kaffee")));

    s.rig.click(s.rig.find(QStringLiteral("csvColumn_payee")));
    s.rig.settle(300);
    // The column picker opens as the item named walletMenu, and its entries are the file's column
    // names.
    ASSERT_TRUE(s.rig.find(QStringLiteral("walletMenu")));
    s.rig.shotThemes(QStringLiteral("statement-import-csv-columns"));
    // The search starts from the menu, so it finds the matching entry rather than another item
    // that shows the same column name.
    QQuickItem *memo = itemWithText(s.rig.find(QStringLiteral("walletMenu")), QStringLiteral("Verwendungszweck"));
    ASSERT_TRUE(memo);
    s.rig.click(memo);
    s.rig.settle(100);
    QQuickItem *first = s.rig.find(QStringLiteral("statementRow0"));
    ASSERT_TRUE(first);
    // With that column as the payee, the first row's merchant takes the description text.
    EXPECT_EQ(first->property("merchant").toString(), QStringLiteral("Brötchen und Kaffee"));
}

TEST(StatementImportSheet, ARefusedFileSaysWhyAndOffersAnother)
{
    QTemporaryDir dir;
    // This is a zero-byte file in a temporary directory that is removed when the test ends. It is
    // closed before the sheet reads it.
    QFile empty(dir.filePath(QStringLiteral("empty.csv")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    SheetRig s;
    s.open(empty.fileName());
    ASSERT_TRUE(s.isOpen());
    QQuickItem *error = s.rig.find(QStringLiteral("statementError"));
    ASSERT_TRUE(error);
    // On a refusal the sheet stays open, shows a non-empty reason and offers another file, and
    // there is no add button.
    EXPECT_FALSE(error->property("message").toString().isEmpty());
    EXPECT_TRUE(s.rig.showsText(QStringLiteral("Choose another file")));
    EXPECT_EQ(s.rig.find(QStringLiteral("statementAddButton")), nullptr);
    s.shots(QStringLiteral("statement-import-refused"));

    // A truncated OFX file is refused the same way, and neither refusal writes anything.
    s.open(fixture(QStringLiteral("wild/derived-truncated-checking.ofx")));
    EXPECT_TRUE(s.rig.find(QStringLiteral("statementError")));
    EXPECT_EQ(s.recorded(), 1);
}

TEST(StatementImportSheet, KeyboardReachesTheRowsAndEscapeClosesTheInnermostPopup)
{
    SheetRig s;
    s.open(fixture(QStringLiteral("statement_v2.ofx")));
    // Tab walks from the sheet to its controls; Space on a row's tick unticks it.
    QQuickItem *tick = s.rig.find(QStringLiteral("statementRow0"))->findChild<QQuickItem *>(QStringLiteral("rowTick"));
    ASSERT_TRUE(tick);
    bool reached = false;
    // The loop presses Tab at most twelve times and stops as soon as the tick has focus. If the
    // focus chain never reaches the tick, the assert fails instead of the loop running on.
    for (int i = 0; i < 12 && !reached; ++i) {
        QTest::keyClick(&s.rig.window, Qt::Key_Tab);
        s.rig.settle();
        reached = tick->hasActiveFocus();
    }
    ASSERT_TRUE(reached);
    s.rig.shot(QStringLiteral("statement-import-focus-light"));
    // All four rows of this statement start ticked, and Space on the focused tick lowers the count
    // by one.
    EXPECT_EQ(s.model()->property("selectionText").toString(), QStringLiteral("4 of 4 selected"));
    QTest::keyClick(&s.rig.window, Qt::Key_Space);
    s.rig.settle();
    EXPECT_EQ(s.model()->property("selectionText").toString(), QStringLiteral("3 of 4 selected"));

    // The next Tab lands on the row's category button, and Return opens the category list.
    QTest::keyClick(&s.rig.window, Qt::Key_Tab);
    s.rig.settle();
    QTest::keyClick(&s.rig.window, Qt::Key_Return);
    s.rig.settle(300);
    EXPECT_TRUE(s.rig.find(QStringLiteral("categoryList")));
    // The first Escape closes only the list and leaves the sheet open; the second closes the sheet
    // without writing.
    QTest::keyClick(&s.rig.window, Qt::Key_Escape);
    s.rig.settle(300);
    EXPECT_FALSE(s.rig.find(QStringLiteral("categoryList")));
    EXPECT_TRUE(s.isOpen());
    QTest::keyClick(&s.rig.window, Qt::Key_Escape);
    s.rig.settle(300);
    EXPECT_FALSE(s.isOpen());
    EXPECT_EQ(s.recorded(), 1);
}
