// SPDX-License-Identifier: GPL-3.0-or-later
#include "exporter/export_transactions.h"
#include "exporter/pdf_report_maker.h"
#include "fake_export_messages.h"
#include "fake_save_dialog.h"
#include "ledger_fixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Fixtures::local;
using Status = ExportOutcome::Status;

// Hands back fixed bytes, or fails, and keeps what it was given.
class FakePdfMaker final : public PdfReportMaker
{
public:
    // The input is stored before the result is produced, so `received` is filled in even when
    // `bytes` is empty and the exporter is then expected to fail.
    QCoro::Task<std::optional<QByteArray>> make(PdfReportInput input) override
    {
        received = std::move(input);
        co_return std::optional<QByteArray>(bytes); // a copy: QCoro 0.8 moves from lvalues
    }
    // Default report bytes; HandsThePeriodToTheReportAndSavesIt expects the saved file to hold
    // exactly these bytes, so the exporter writes them without changing them.
    std::optional<QByteArray> bytes = QByteArray("%PDF-1.4 fake");
    PdfReportInput received;
};

// Each test starts with a fresh ledger, one INR wallet named "Main", fake messages, a fake PDF
// maker and an empty temporary folder for the chosen save paths.
class ExportTransactionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // SetUp runs before every TEST_F body. Its wallet name appears in the Wallet column and in
        // the suggested file names, such as "main" in "...-main-2025-03.csv".
        wallet = ledger.store->addWallet(QStringLiteral("INR"), QStringLiteral("Main"));
    }

    // Amounts are in minor units. 12345 INR is exported as -123.45, while 120 JPY is exported as
    // -120 because the expected CSV gives JPY no decimals. Merchant and note are read as UTF-8 so
    // that text such as "Café Noir" survives; category and currency are read as Latin-1.
    Transaction add(TransactionType type, qint64 amount, const char *currency, const char *category, const char *merchant,
                    Instant at, const char *note = "")
    {
        Transaction t = Fixtures::transaction(wallet.id, amount, at, type, QString::fromLatin1(category),
                                              QString::fromLatin1(currency));
        t.merchant = QString::fromUtf8(merchant);
        t.note = QString::fromUtf8(note);
        ledger.store->addTransaction(t);
        return t;
    }

    // `answer` is what the fake save dialog returns, and nullopt plays a user who cancels. The
    // dialog is local to this call, so its counters are copied into fields before it is destroyed.
    // QCoro::waitFor blocks until the export coroutine has finished.
    ExportOutcome run(ExportFormat format, PeriodSelection selection, std::optional<QString> answer)
    {
        FakeSaveDialog dialog(std::move(answer));
        ExportOutcome outcome =
            QCoro::waitFor(exportTransactions({&dialog, &messages, &pdf}, format, selection, *ledger.store));
        asked = dialog.asked;
        askedType = dialog.lastType;
        suggested = dialog.lastSuggestedName;
        return outcome;
    }

    [[nodiscard]] QString target(const char *name) const { return QDir(dir.path()).filePath(QString::fromLatin1(name)); }

    // A file that cannot be opened reads as an empty array, so a missing file never matches any
    // expected content.
    static QByteArray read(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The ledger clock fixes "now" at 31 March 2025, 20:00 local time. That date decides what
    // thisMonth (March), previousMonth (February) and thisYear (2025) cover.
    Fixtures::Ledger ledger{local(2025, 3, 31, 20)};
    Wallet wallet;
    FakeExportMessages messages;
    FakePdfMaker pdf;
    QTemporaryDir dir;
    // Holds the number of times the dialog opened during the latest run; 0 means the export
    // stopped before asking for a path.
    int asked = 0;
    SaveDialog::FileType askedType;
    QString suggested;
};

TEST_F(ExportTransactionsTest, WritesTheCsvBytesOfThePeriod)
{
    add(TransactionType::income, 5, "INR", "salary", "Acme", local(2025, 3, 1, 9));
    // A field that starts with "=" is expected with a leading apostrophe ('=SUM(A1)), so a
    // spreadsheet reads it as text. The note "-return" further down gets the same apostrophe.
    add(TransactionType::expense, 120, "JPY", "food", "=SUM(A1)", local(2025, 3, 2, 18, 30));
    // A comma in a field makes it quoted ("Smith, John"), and quotes inside a field are doubled
    // ("Said ""thanks""").
    add(TransactionType::expense, 12345, "INR", "shopping", "Smith, John", local(2025, 3, 3, 10, 5), "Said \"thanks\"");
    add(TransactionType::refund, 2000, "INR", "shopping", "Café Noir", local(2025, 3, 4, 8), "-return");
    // In the investments category an expense is counted as "Invested" and an income as "Taken out
    // of investments".
    add(TransactionType::expense, 50000, "INR", "investments", "Index fund", local(2025, 3, 5, 7));
    add(TransactionType::income, 100000, "INR", "investments", "Index fund", local(2025, 3, 6, 7));
    add(TransactionType::expense, 999, "INR", "food", "Summer time", local(2025, 3, 31, 10)); // after the clocks went forward
    // 28 February falls outside thisMonth, so only 7 of the 8 rows are exported, and that count
    // appears in the success message.
    add(TransactionType::expense, 300, "INR", "food", "February", local(2025, 2, 28, 23, 59));

    const ExportOutcome outcome = run(ExportFormat::csv, PeriodSelection(ReportPeriod::thisMonth), target("out.csv"));

    ASSERT_EQ(outcome.status, Status::saved) << outcome.problem.toStdString();
    EXPECT_EQ(outcome.path, target("out.csv"));
    // The expected bytes are a UTF-8 byte order mark, a header, then one CRLF-terminated row per
    // transaction, oldest first.
    EXPECT_EQ(read(target("out.csv")),
              QByteArray("\xEF\xBB\xBF"
                         "Date,Time,Type,Counted as,Category,Payee,Amount,Currency,Note,Wallet\r\n"
                         "2025-03-01,09:00,Income,Income,Salary,Acme,0.05,INR,,Main\r\n"
                         "2025-03-02,18:30,Expense,Spending,Food & dining,'=SUM(A1),-120,JPY,,Main\r\n"
                         "2025-03-03,10:05,Expense,Spending,Shopping,\"Smith, John\",-123.45,INR,\"Said \"\"thanks\"\"\",Main\r\n"
                         "2025-03-04,08:00,Refund,Refund,Shopping,Caf\xC3\xA9 Noir,20.00,INR,'-return,Main\r\n"
                         "2025-03-05,07:00,Expense,Invested,Investments & savings,Index fund,-500.00,INR,,Main\r\n"
                         "2025-03-06,07:00,Income,Taken out of investments,Investments & savings,Index fund,1000.00,INR,,Main\r\n"
                         "2025-03-31,10:00,Expense,Spending,Food & dining,Summer time,-9.99,INR,,Main\r\n"));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(askedType.label, QStringLiteral("CSV"));
    EXPECT_EQ(askedType.extensions, QStringList{QStringLiteral("csv")});
    // For a single-month period the suggested name ends in the wallet name in lower case, then
    // YYYY-MM, then the extension.
    EXPECT_EQ(suggested, QStringLiteral("kovani-main-2025-03.csv"));
    EXPECT_EQ(messages.shown, QStringList{QStringLiteral("success: Saved 7 transactions")});
}

TEST_F(ExportTransactionsTest, AnEmptyPeriodSaysSoAndAsksNothing)
{
    add(TransactionType::expense, 100, "INR", "food", "Cafe", local(2025, 3, 3));
    // Here previousMonth is February and the only row is in March. The export therefore stops
    // before any dialog opens, and the message calls the period "last month".
    const ExportOutcome outcome = run(ExportFormat::pdf, PeriodSelection(ReportPeriod::previousMonth), target("x.pdf"));
    EXPECT_EQ(outcome.status, Status::nothingToExport);
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(QFile::exists(target("x.pdf")));
    EXPECT_EQ(messages.shown, QStringList{QStringLiteral("information: No transactions in last month to export.")});
}

TEST_F(ExportTransactionsTest, CancellingTheDialogWritesAndSaysNothing)
{
    add(TransactionType::expense, 100, "INR", "food", "Cafe", local(2025, 3, 3));
    // A nullopt answer yields `cancelled`: nothing is written and no message is shown.
    EXPECT_EQ(run(ExportFormat::csv, PeriodSelection(ReportPeriod::thisYear), std::nullopt).status, Status::cancelled);
    EXPECT_EQ(asked, 1);
    // For a period longer than one month, the suggested name spans the first date to the last
    // date.
    EXPECT_EQ(suggested, QStringLiteral("kovani-main-2025-01-01-to-2025-12-31.csv"));
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(ExportTransactionsTest, HandsThePeriodToTheReportAndSavesIt)
{
    add(TransactionType::expense, 100, "INR", "food", "Cafe", local(2025, 3, 3));
    add(TransactionType::expense, 7, "USD", "food", "Abroad", local(2025, 3, 4));
    // This 2024 row lies outside thisYear. The two 2025 rows, including the USD one, are the ones
    // handed to the report maker.
    add(TransactionType::expense, 100, "INR", "food", "Cafe", local(2024, 3, 3));

    const ExportOutcome outcome = run(ExportFormat::pdf, PeriodSelection(ReportPeriod::thisYear), target("r.pdf"));

    ASSERT_EQ(outcome.status, Status::saved);
    EXPECT_EQ(read(target("r.pdf")), QByteArray("%PDF-1.4 fake"));
    EXPECT_EQ(askedType.label, QStringLiteral("PDF"));
    EXPECT_EQ(suggested, QStringLiteral("kovani-main-2025-01-01-to-2025-12-31.pdf"));
    EXPECT_EQ(pdf.received.currency, QStringLiteral("INR"));
    EXPECT_EQ(pdf.received.walletName, QStringLiteral("Main"));
    EXPECT_EQ(pdf.received.periodTitle, QStringLiteral("This year"));
    EXPECT_EQ(pdf.received.transactions.size(), 2); // the report itself drops other currencies
    EXPECT_EQ(messages.shown, QStringList{QStringLiteral("success: Report saved")});
}

TEST_F(ExportTransactionsTest, FailuresShowOneMessageAndWriteNothing)
{
    add(TransactionType::expense, 100, "INR", "food", "Cafe", local(2025, 3, 3));

    pdf.bytes.reset(); // e.g. a font is missing
    // Once `bytes` is empty, the report maker yields nothing, so the export fails before it asks
    // for a path.
    EXPECT_EQ(run(ExportFormat::pdf, PeriodSelection(ReportPeriod::thisMonth), target("r.pdf")).status, Status::failed);
    EXPECT_EQ(asked, 0) << "nothing to save, so no dialog";

    // Writing into a folder that is not there.
    const ExportOutcome outcome =
        run(ExportFormat::csv, PeriodSelection(ReportPeriod::thisMonth), target("missing/out.csv"));
    EXPECT_EQ(outcome.status, Status::failed);
    // A failed write must leave an explanation in `problem`.
    EXPECT_FALSE(outcome.problem.isEmpty());

    // A path that is a folder fails too, and leaves the folder as it was.
    QDir(dir.path()).mkdir(QStringLiteral("taken"));
    EXPECT_EQ(run(ExportFormat::csv, PeriodSelection(ReportPeriod::thisMonth), target("taken")).status, Status::failed);
    EXPECT_TRUE(QFileInfo(target("taken")).isDir());

    // Each of the three failures shows one identical error line, so the list holds three copies of
    // it.
    EXPECT_EQ(messages.shown, QStringList(3, QStringLiteral("error: Could not export the file.")));
}

} // namespace
