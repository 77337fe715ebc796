// SPDX-License-Identifier: GPL-3.0-or-later
// The export sheet of the settings page: its counts per period, both formats, and the runner
// that draws the report off the UI thread and writes the file only once it is whole.
#include "shell_screen.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

class SettingsExport : public ShellScreen
{
protected:
    // Adds three transactions on top of the seeded ones: two 30 and 31 days back, in last month,
    // and one 400 days back, before this year. That gives the counts the next test expects: 12
    // this month and 2 last month, 14 this year, and 15 in all. The LL suffix keeps the
    // microsecond products, such as 30 × 86400 × 1000000 = 2 592 000 000 000, from overflowing
    // int.
    void openSheet(QSize size = {1240, 820})
    {
        open(size);
        seedTransactions();
        const QString wallet = rig.store->activeWallet()->id;
        const Instant now = rig.clock.now();
        // Two last month (mid-November) and one last year.
        rig.store->addTransactions({Fixtures::transaction(wallet, 5000, now.addMicroseconds(-30LL * 86400 * 1000000)),
                                    Fixtures::transaction(wallet, 7000, now.addMicroseconds(-31LL * 86400 * 1000000)),
                                    Fixtures::transaction(wallet, 9000, now.addMicroseconds(-400LL * 86400 * 1000000))});
        rig.push(QStringLiteral("features/settings/SettingsPage.qml"));
        rig.settle(100);
        rig.click(rig.find(QStringLiteral("exportRow")));
        rig.settle(400);
    }

    // Returns null while the export sheet, which holds the runner, is not open.
    QObject *runner() const
    {
        return rig.findObject(QStringLiteral("exportRunner"));
    }

    // Starts the export of a period row and answers the save question with `path`.
    int exportTo(const QString &row, const QString &path)
    {
        // Both spies are attached before the click so no signal is missed. The save question can
        // take up to 60 s because the report is prepared before it is asked.
        QObject *r = runner();
        EXPECT_TRUE(r);
        QSignalSpy asked(r, SIGNAL(saveLocationRequested(QString, QString, QString)));
        QSignalSpy finished(r, SIGNAL(finished(int, QString)));
        rig.click(rig.find(row));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !asked.isEmpty(); }, 60000));
        // The save question is answered by calling chooseLocation directly. An empty path gives an
        // empty URL, which the runner treats as a cancel.
        QMetaObject::invokeMethod(r, "chooseLocation", Q_ARG(QUrl, QUrl::fromLocalFile(path)));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !finished.isEmpty(); }, 20000));
        // Returns the runner's finish code, or -1 if it never finished. The tests here expect 0
        // for a saved file and 2 for a cancelled save.
        return finished.isEmpty() ? -1 : finished.first().first().toInt();
    }

    // Exported files go into this temporary directory, so nothing outlives the test.
    QTemporaryDir dir;
};

} // namespace

TEST_F(SettingsExport, CountsEachPeriodAndShowsBothFormats)
{
    openSheet();
    for (const char *text : {"This month", "Last month", "This year", "All time", "12 transactions",
                             "2 transactions", "14 transactions", "15 transactions"})
        EXPECT_TRUE(rig.showsText(QString::fromUtf8(text))) << text;
    // The description depends on the format: PDF, the default, reads "A report of…", and CSV reads
    // "Transactions in…".
    EXPECT_TRUE(rig.find(QStringLiteral("exportDescription"))->property("text").toString().startsWith(QStringLiteral("A report of")));
    rig.shotThemes(QStringLiteral("settings-export-pdf-1240"));
    rig.clickText(QStringLiteral("CSV"));
    EXPECT_TRUE(rig.find(QStringLiteral("exportDescription"))->property("text").toString().startsWith(QStringLiteral("Transactions in")));
    rig.shotThemes(QStringLiteral("settings-export-csv-1240"));
    rig.resize({800, 820});
    rig.settle(200);
    rig.shotThemes(QStringLiteral("settings-export-csv-800"));
    rig.clickText(QStringLiteral("PDF"));
    rig.shotThemes(QStringLiteral("settings-export-pdf-800"));
}

TEST_F(SettingsExport, CsvIsWrittenWhereTheUserChose)
{
    openSheet();
    QSignalSpy toasts(rig.context->toasts(), &ToastCenter::toastRequested);
    rig.clickText(QStringLiteral("CSV"));
    const QString path = dir.filePath(QStringLiteral("march.csv"));
    EXPECT_EQ(exportTo(QStringLiteral("exportPeriodLastmonth"), path), 0);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The file starts with a UTF-8 byte order mark before the header. Three CRLF line ends make
    // one header line plus the two rows of last month.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF" "Date,Time,Type"));
    EXPECT_EQ(bytes.count("\r\n"), 3);
    ASSERT_FALSE(toasts.isEmpty());
    EXPECT_EQ(toasts.last().first().toString(), QStringLiteral("Saved 2 transactions"));
}

// The report is drawn while the sheet says so; nothing is on disk until it is whole and placed.
TEST_F(SettingsExport, PdfIsDrawnInTheBackgroundThenSaved)
{
    openSheet();
    QObject *r = runner();
    ASSERT_TRUE(r);
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    QSignalSpy asked(r, SIGNAL(saveLocationRequested(QString, QString, QString)));
    rig.click(rig.find(QStringLiteral("exportPeriodAlltime")));
    // Right after the click the runner is either still drawing or has already asked where to save,
    // and the busy screenshot is taken only in the first case.
    EXPECT_TRUE(r->property("busy").toBool() || !asked.isEmpty());
    if (asked.isEmpty())
        rig.shotThemes(QStringLiteral("settings-export-busy-1240"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !asked.isEmpty(); }, 60000));
    EXPECT_EQ(asked.first().at(1).toString(), QStringLiteral("pdf"));
    // No file exists before a location is chosen; it is written only after the question is
    // answered.
    EXPECT_FALSE(QFile::exists(path));
    QSignalSpy finished(r, SIGNAL(finished(int, QString)));
    QMetaObject::invokeMethod(r, "chooseLocation", Q_ARG(QUrl, QUrl::fromLocalFile(path)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !finished.isEmpty(); }, 20000));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("%PDF"));
    EXPECT_FALSE(r->property("busy").toBool());
}

TEST_F(SettingsExport, CancelledSaveWritesNothing)
{
    openSheet();
    QSignalSpy toasts(rig.context->toasts(), &ToastCenter::toastRequested);
    rig.clickText(QStringLiteral("CSV"));
    // A cancelled save finishes with code 2, leaves the directory empty and raises no toast.
    EXPECT_EQ(exportTo(QStringLiteral("exportPeriodThismonth"), QString()), 2);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_TRUE(toasts.isEmpty());
}
