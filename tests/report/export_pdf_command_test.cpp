// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_runner.h"
#include "pdf_text.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

// The PDF export from the command line, here because drawing it takes a GUI application.
TEST(ExportPdfCommand, WritesTheReportOfTheActiveWallet)
{
    // The runner starts at instant zero; the period comes from --now, so the result doesn't depend
    // on the day the test runs.
    CliRunner cli{Instant::fromMilliseconds(0)};
    ASSERT_EQ(cli.run({"wallet", "add", "Main", "INR"}).exitCode, 0);
    // The transaction falls inside March 2025, the month that this-month picks out for the given
    // --now.
    ASSERT_EQ(cli.run({"tx", "add", "450", "Coffee Shop", "--at", "2025-03-05T08:00"}).exitCode, 0);
    QTemporaryDir out;

    const auto r = cli.run({"export", "pdf", "--period", "this-month", "--out", out.path(), "--now", "2025-03-20T12:00"});

    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The expected name joins the lowercased wallet name with the year and month of the period.
    const QString path = QDir(out.path()).filePath(QStringLiteral("kovani-main-2025-03.pdf"));
    // The command prints the written path with native separators, which is why the expected path
    // is converted before comparing.
    EXPECT_EQ(r.out.trimmed(), QDir::toNativeSeparators(path));
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QString text = PdfText::all(pdf.readAll());
    // No category was given when adding, yet the row is expected under Food & dining with the
    // amount shown as negative spending.
    EXPECT_TRUE(text.contains(QString::fromUtf8("5 Mar 2025 Coffee Shop Food & dining Spending −₹450.00"))) << text.toStdString();
}
