// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/export_file_name.h"

#include <gtest/gtest.h>

namespace {

// One selection and the file name it must produce.
struct NameCase
{
    PeriodSelection selection;
    const char *expected;
};

// Saturday 15 March 2025, local time.
const QDateTime kNow(QDate(2025, 3, 15), QTime(12, 0), Qt::LocalTime);

// Names take the form kovani-<slug>-<period>.<ext>. A period that is exactly one calendar month is
// written as YYYY-MM, all-time as "all", and anything else as an inclusive from-to pair. From
// Saturday 15 March, thisWeek runs Monday 10 to Sunday 16, and last3Months covers January 1 to
// March 31. A full February 2024 (29 days) counts as a month.
TEST(ExportFileName, NamesEachKindOfPeriod)
{
    const NameCase cases[] = {
        {PeriodSelection(ReportPeriod::thisMonth), "kovani-main-2025-03.csv"},
        {PeriodSelection(ReportPeriod::previousMonth), "kovani-main-2025-02.csv"},
        {PeriodSelection(ReportPeriod::thisYear), "kovani-main-2025-01-01-to-2025-12-31.csv"},
        {PeriodSelection(ReportPeriod::allTime), "kovani-main-all.csv"},
        {PeriodSelection(ReportPeriod::today), "kovani-main-2025-03-15-to-2025-03-15.csv"},
        {PeriodSelection(ReportPeriod::thisWeek), "kovani-main-2025-03-10-to-2025-03-16.csv"},
        {PeriodSelection(ReportPeriod::last3Months), "kovani-main-2025-01-01-to-2025-03-31.csv"},
        // A custom range that is exactly one calendar month is named like a month.
        {PeriodSelection::custom(QDate(2024, 2, 1), QDate(2024, 2, 29)), "kovani-main-2024-02.csv"},
        {PeriodSelection::custom(QDate(2024, 12, 30), QDate(2025, 1, 2)), "kovani-main-2024-12-30-to-2025-01-02.csv"},
    };
    for (const NameCase &c : cases)
        EXPECT_EQ(exportFileName(QStringLiteral("Main"), c.selection, kNow, QStringLiteral("csv")),
                  QString::fromUtf8(c.expected));
    // An empty wallet name slugs to "wallet", and the extension is taken as given.
    EXPECT_EQ(exportFileName(QString(), PeriodSelection(ReportPeriod::thisYear), kNow, QStringLiteral("pdf")),
              QStringLiteral("kovani-wallet-2025-01-01-to-2025-12-31.pdf"));
}

// Only ASCII letters, lower-cased, and digits survive. é and € vanish, each run of other
// characters becomes one hyphen, and hyphens are trimmed from both ends. An empty result becomes
// "wallet", so slashes and dots never reach the name.
TEST(ExportFileName, SlugKeepsLowerCaseLettersAndDigits)
{
    const std::pair<const char *, const char *> cases[] = {
        {"My Salary Account", "my-salary-account"},
        {"Café & Co.", "caf-co"},
        {"--Joint  2024--", "joint-2024"},
        {"€€€", "wallet"},
        {"", "wallet"},
        {"../../etc/passwd", "etc-passwd"},
    };
    for (const auto &[name, slug] : cases)
        EXPECT_EQ(exportSlug(QString::fromUtf8(name)), QString::fromUtf8(slug)) << name;
}

} // namespace
