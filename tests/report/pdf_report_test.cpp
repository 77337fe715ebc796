// SPDX-License-Identifier: GPL-3.0-or-later
#include "analytics/period_selection.h"
#include "ledger_fixtures.h"
#include "pdf_text.h"
#include "pdf_report.h"
#include "qt_pdf_report_maker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <qcorotask.h>

#include <gtest/gtest.h>

namespace {

using Fixtures::local;

// Builds a transaction in wallet "w" through the shared fixture, then sets merchant and note,
// which the fixture doesn't take; merchant and note are read as UTF-8, category and currency as
// Latin-1.
Transaction tx(TransactionType type, qint64 amount, const char *category, const char *merchant, Instant at,
               const char *currency = "INR", const char *note = "")
{
    Transaction t = Fixtures::transaction(QStringLiteral("w"), amount, at, type, QString::fromLatin1(category),
                                          QString::fromLatin1(currency));
    t.merchant = QString::fromUtf8(merchant);
    t.note = QString::fromUtf8(note);
    return t;
}

// March 2025 in "Main", seen on the 20th.
PdfReportInput march(QList<Transaction> transactions)
{
    // The range is what thisMonth gives at this moment; the report is expected to show it as 1 Mar
    // to 20 Mar 2025.
    const QDateTime now(QDate(2025, 3, 20), QTime(12, 0), Qt::LocalTime);
    return {QStringLiteral("INR"), now, QStringLiteral("This month"),
            PeriodSelection(ReportPeriod::thisMonth).range(now), std::move(transactions), QStringLiteral("Main")};
}

QList<Transaction> marchLedger()
{
    // Amounts are in hundredths, so 5000000 is ₹50,000.00. Six INR rows fall in March; the USD row
    // and the February row are expected to stay out. Spending is 1,200 + 350 + (450 − 200) =
    // ₹1,800, invested ₹10,000, left over 50,000 − 1,800 − 10,000 = ₹38,200 (76% of income), and
    // 1,800 over 20 days gives ₹90 a day.
    return {
        tx(TransactionType::income, 5000000, "salary", "Acme Corp", local(2025, 3, 1, 9)),
        tx(TransactionType::expense, 45000, "food", "Blue Tokai Coffee", local(2025, 3, 3, 8, 30), "INR", "Team coffee"),
        tx(TransactionType::expense, 120000, "groceries", "Big Basket", local(2025, 3, 5, 18)),
        tx(TransactionType::refund, 20000, "food", "Blue Tokai Coffee", local(2025, 3, 6, 10)),
        tx(TransactionType::expense, 1000000, "investments", "Index fund", local(2025, 3, 8, 7)),
        tx(TransactionType::expense, 35000, "transport", "Uber", local(2025, 3, 10, 22)),
        tx(TransactionType::expense, 700, "food", "Abroad", local(2025, 3, 11), "USD"),
        tx(TransactionType::expense, 99900, "food", "February dinner", local(2025, 2, 27)),
    };
}

// The pieces that `text` lacks, to be reported together with the text once.
QStringList missing(const QString &text, std::initializer_list<const char *> pieces)
{
    QStringList out;
    for (const char *piece : pieces) {
        // Returning the missing pieces and comparing them to an empty list makes a failure print
        // exactly which pieces are absent.
        if (!text.contains(QString::fromUtf8(piece)))
            out.append(QString::fromUtf8(piece));
    }
    return out;
}

class PdfReportTest : public ::testing::Test
{
protected:
    static const PdfReportAssets &assets()
    {
        // Fonts and images load once and are shared by every test; SetUp asserts that loading
        // works, so the optional is expected to hold a value here.
        static const std::optional<PdfReportAssets> loaded = loadPdfReportAssets();
        return *loaded;
    }

    // Builds the report and keeps a copy beside the test binary for people to look at.
    static QByteArray report(const PdfReportInput &input, const char *keepAs)
    {
        const std::optional<QByteArray> bytes = buildPdfReport(assets(), input);
        // A failed build returns an empty array, which the callers' startsWith or empty-text
        // checks then catch.
        if (!bytes)
            return {};
        // The copy goes beside the test binary under keepAs; if the file can't be opened, only the
        // copy is skipped and the test goes on.
        QFile file(QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(keepAs)));
        if (file.open(QIODevice::WriteOnly))
            file.write(*bytes);
        return *bytes;
    }

    // Each test stops here if the fonts don't load, before any report is built.
    void SetUp() override { ASSERT_TRUE(loadPdfReportAssets()) << "the bundled fonts did not load"; }
};

TEST_F(PdfReportTest, HoldsTheFiguresTablesAndSentencesOfThePeriod)
{
    const QByteArray pdf = report(march(marchLedger()), "report-march.pdf");
    // Every PDF begins with the %PDF signature.
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    const QString text = PdfText::all(pdf);
    // PdfText returns nothing when pdftotext can't be found or fails, so an empty text points
    // first at the tool.
    ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) is needed";
    // Whitespace is folded to single spaces, so each piece has to appear as one unbroken run
    // across cells and lines. The refund on 6 March alone makes that day's spending −₹200.00 and
    // leaves ₹200.00 over, and Page 1 of 2 after the day totals puts the transactions table on the
    // second page.
    EXPECT_EQ(missing(text, {
        "Kovani SPENDING REPORT This month Know what you can spend today",
        "WALLET PERIOD CURRENCY PREPARED Main 1 Mar 2025 – 20 Mar 2025 INR 20 Mar 2025, 12:00 PM",
        "01 Summary 6 transactions",
        "INCOME SPENT INVESTED LEFT OVER ₹50,000.00 ₹1,800.00 ₹10,000.00 ₹38,200.00 "
        "About ₹90.00 a day Kept out of spending 76% of income",
        "Between 1 March 2025 and 20 March 2025, \"Main\" received ₹50,000.00 and spent ₹1,800.00, and ₹10,000.00 "
        "was put into investments and savings. ₹38,200.00 was left over: 76% of income. The largest spending "
        "category was Groceries, at 67% of spending.",
        "02 Spending by category Refunds taken off; investments not included",
        "CATEGORY SHARE OF SPENDING SHARE NO. AMOUNT",
        "Groceries 67% 1 ₹1,200.00 Transport 19% 1 ₹350.00 Food & dining 14% 2 ₹250.00 Total spending 100% 4 ₹1,800.00",
        "03 Totals by day DAY INCOME SPENT INVESTED LEFT OVER NO.",
        "Sat, 1 Mar 2025 ₹50,000.00 ₹0.00 ₹0.00 ₹50,000.00 1",
        "Thu, 6 Mar 2025 ₹0.00 −₹200.00 ₹0.00 ₹200.00 1",
        "Total ₹50,000.00 ₹1,800.00 ₹10,000.00 ₹38,200.00 6 Page 1 of 2",
        "04 Transactions Oldest first DATE PAYEE CATEGORY TYPE AMOUNT",
        "1 Mar 2025 Acme Corp Salary Income ₹50,000.00",
        "3 Mar 2025 Blue Tokai Coffee Food & dining Spending −₹450.00 Team coffee",
        "6 Mar 2025 Blue Tokai Coffee Food & dining Refund ₹200.00",
        "8 Mar 2025 Index fund Investments & savings Invested −₹10,000.00",
        "How Kovani counts: refunds reduce spending; money put into investments and savings is shown as invested, "
        "not spent; \"Left over\" is income minus spending and investments. Amounts in other currencies are not "
        "included. All figures come from the transactions recorded in Kovani. Page 2 of 2",
    }), QStringList()) << text.toStdString();
    // Rows outside the period or in another currency must not show, and Co ee would mean the ff of
    // Coffee was lost in the extracted text.
    for (const char *absent : {"Abroad", "February dinner", "Refunds beyond spending", "Co ee", "USD"})
        EXPECT_FALSE(text.contains(QString::fromUtf8(absent))) << absent;
}

TEST_F(PdfReportTest, AnEmptyPeriodHasNoFiguresOrTables)
{
    // The only transaction is in USD, so for an INR report the period counts as empty.
    const QList<Transaction> elsewhere = {tx(TransactionType::expense, 700, "food", "Abroad", local(2025, 3, 11), "USD")};
    const QString text = PdfText::all(report(march(elsewhere), "report-empty.pdf"));
    ASSERT_FALSE(text.isEmpty());
    EXPECT_EQ(missing(text, {"SPENDING REPORT", "WALLET", "01 Summary 0 transactions",
                             "There are no transactions in \"Main\" for this period.", "Page 1 of 1"}),
              QStringList()) << text.toStdString();
    // Every section heading and the closing note are left out when there is nothing to count.
    for (const char *absent : {"INCOME", "Spending by category", "Totals by", "Transactions", "How Kovani counts"})
        EXPECT_FALSE(text.contains(QString::fromUtf8(absent))) << absent;
}

// Refunds larger than a category's spending lower the total below the listed categories.
TEST_F(PdfReportTest, RefundsBeyondSpendingGetTheirOwnRow)
{
    // Shopping ₹500, food ₹100 less a ₹300 refund: food nets to −₹200, so the listed categories
    // add up to ₹500 while total spending is ₹300, and the extra −₹200 gets its own row.
    const QList<Transaction> ledger = {
        tx(TransactionType::expense, 50000, "shopping", "Mall", local(2025, 3, 2)),
        tx(TransactionType::expense, 10000, "food", "Cafe", local(2025, 3, 3)),
        tx(TransactionType::refund, 30000, "food", "Cafe", local(2025, 3, 4)),
    };
    const QString text = PdfText::all(report(march(ledger), "report-refunds.pdf"));
    ASSERT_FALSE(text.isEmpty());
    EXPECT_EQ(missing(text, {"Refunds beyond spending −₹200.00", "Total spending 1 ₹300.00"}), QStringList())
        << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("Shopping 100% 1 ₹500.00"))) << "the one category is all of the listed spending";
    // The total row loses its share column when it is not the sum of the listed rows.
    EXPECT_FALSE(text.contains(QLatin1String("Total spending 100%")));
    // No income: no left-over share anywhere, and three days hold data, too few for a totals table.
    EXPECT_FALSE(text.contains(QLatin1String("% of income")));
    EXPECT_FALSE(text.contains(QLatin1String("left over:")));
    EXPECT_FALSE(text.contains(QLatin1String("Totals by")));
}

TEST_F(PdfReportTest, ALongLedgerRunsOverPagesWithHeaderAndPageNumbers)
{
    // Six small expenses on each of 31 days, 186 rows in all, enough to run over at least four
    // pages.
    QList<Transaction> ledger;
    for (int day = 1; day <= 31; ++day) {
        for (int i = 0; i < 6; ++i)
            ledger.append(tx(TransactionType::expense, 1000 + i, "food", "Daily coffee", local(2025, 3, day, 8 + i)));
    }
    PdfReportInput input = march(ledger);
    // Only the moment and the title change; the range stays the one march() computed, and with now
    // past the month the pages are expected to show 1 Mar to 31 Mar.
    input.now = QDateTime(QDate(2025, 4, 2), QTime(9, 0), Qt::LocalTime);
    input.periodTitle = QStringLiteral("Last month");
    const QStringList pages = PdfText::pages(report(input, "report-long.pdf"));
    ASSERT_GE(pages.size(), 4);
    // Page numbers are checked against the real page count, so a layout change that adds pages
    // doesn't break the test.
    const QString last = QString::number(pages.size());
    EXPECT_FALSE(pages.first().contains(QLatin1String("Spending report"))) << "the first page has the title instead";
    for (qsizetype i = 0; i < pages.size(); ++i) {
        EXPECT_TRUE(pages.at(i).contains(QStringLiteral("Page %1 of %2").arg(i + 1).arg(last))) << i;
        // Every page after the first repeats the running header with wallet, period title and
        // range.
        if (i > 0) {
            EXPECT_TRUE(pages.at(i).contains(QStringLiteral("Kovani Spending report"))) << i;
            EXPECT_TRUE(pages.at(i).contains(QStringLiteral("Main · Last month · 1 Mar 2025 – 31 Mar 2025"))) << i;
            // The transactions table goes on under its own header row.
            EXPECT_TRUE(pages.at(i).contains(QLatin1String("DATE PAYEE CATEGORY TYPE AMOUNT"))) << i;
        }
    }
    // The counting note closes the report, after the last transaction row.
    EXPECT_TRUE(pages.last().contains(QLatin1String("How Kovani counts")));
}

// The widest dates (two-digit days of every short month name), the longest category names and
// the largest amounts keep to one line each: the columns are as wide as their widest text.
TEST_F(PdfReportTest, DatesCategoriesAndAmountsNeverWrap)
{
    struct Row
    {
        int day;
        TransactionType type;
        const char *category;
        const char *merchant;
        qint64 amount;
        const char *line; // the row as one line of text
    };
    // Amounts use Indian grouping, three digits and then pairs: 999999999999 hundredths is
    // ₹9,99,99,99,999.99.
    const Row rows[] = {
        {12, TransactionType::expense, "repairs", "Plumber", 999999999999,
         "12 Dec 2026 Plumber Repairs & maintenance Spending −₹9,99,99,99,999.99"},
        {28, TransactionType::expense, "electronics", "Laptop", 8888888888,
         "28 Dec 2026 Laptop Electronics & gadgets Spending −₹8,88,88,888.88"},
        {30, TransactionType::expense, "investments", "Fund", 4444444444,
         "30 Dec 2026 Fund Investments & savings Invested −₹4,44,44,444.44"},
        {31, TransactionType::income, "salary", "Employer", 999999999999,
         "31 Dec 2026 Employer Salary Income ₹9,99,99,99,999.99"},
    };
    QList<Transaction> ledger;
    for (const Row &r : rows)
        ledger.append(tx(r.type, r.amount, r.category, r.merchant, local(2026, 12, r.day, 9)));
    const QDateTime now(QDate(2026, 12, 31), QTime(20, 0), Qt::LocalTime);
    // With now on 31 December 2026, every row falls inside this month.
    const PdfReportInput input{QStringLiteral("INR"), now, QStringLiteral("This month"),
                               PeriodSelection(ReportPeriod::thisMonth).range(now), ledger, QStringLiteral("Main")};
    const QString text = PdfText::all(report(input, "report-widest.pdf"));
    ASSERT_FALSE(text.isEmpty());
    // A wrapped cell would split its row across lines, so the row would no longer read as one
    // unbroken run.
    for (const Row &r : rows)
        EXPECT_TRUE(text.contains(QString::fromUtf8(r.line))) << r.line << "\n" << text.toStdString();
}

TEST_F(PdfReportTest, MissingImagesAreLeftOutAndAMissingFontFailsTheReport)
{
    QTemporaryDir root;
    // A fresh asset root that holds only the five fonts copied from the resources and no images.
    QDir(root.path()).mkdir(QStringLiteral("fonts"));
    for (const char *font : {"PlusJakartaSans-Regular.ttf", "PlusJakartaSans-SemiBold.ttf", "PlusJakartaSans-Bold.ttf",
                             "Sora-SemiBold.ttf", "Sora-Bold.ttf"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(":/kovani/fonts/") + QLatin1String(font),
                                root.filePath(QStringLiteral("fonts/")) + QLatin1String(font)));
    QtPdfReportMaker withoutImages(root.path());
    // QCoro::waitFor runs the coroutine to completion right here, so the test stays synchronous.
    const std::optional<QByteArray> pdf = QCoro::waitFor(withoutImages.make(march(marchLedger())));
    ASSERT_TRUE(pdf);
    // With no images the report is still made, and the footer text before the page number is still
    // there.
    EXPECT_TRUE(PdfText::all(*pdf).contains(QLatin1String("Morvel Labs Page 1 of 2")));

    // Removing a single font makes the whole report fail with an empty result instead of using a
    // fallback font.
    ASSERT_TRUE(QFile::remove(root.filePath(QStringLiteral("fonts/Sora-Bold.ttf"))));
    QtPdfReportMaker withoutDisplayFont(root.path());
    EXPECT_FALSE(QCoro::waitFor(withoutDisplayFont.make(march(marchLedger()))));
}

} // namespace
