// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analytics/bucket_total.h"
#include "analytics/ledger_summary.h"
#include "analytics/period_range.h"
#include "analytics/spending_breakdown_bucket.h"
#include "export/pdf_report_input.h"

#include <QList>
#include <QString>

#include <optional>

// Everything the PDF spending report shows, worked out before anything is drawn: the
// report's own transactions, the figures, the tables' rows and the sentences.
class PdfReportContent
{
public:
    // One row of "Spending by category".
    struct CategoryRow
    {
        QString categoryId;
        qint64 amount = 0;
        qint64 count = 0; // expenses and refunds of the category
    };

    [[nodiscard]] static PdfReportContent prepare(const PdfReportInput &input);

    [[nodiscard]] const PdfReportInput &input() const { return m_input; }
    // Live transactions in the report currency and range, oldest first.
    [[nodiscard]] const QList<Transaction> &transactions() const { return m_transactions; }
    [[nodiscard]] const LedgerSummary &summary() const { return m_summary; }
    // The stretch of the range that holds data (the range itself when nothing does).
    [[nodiscard]] const PeriodRange &shownRange() const { return m_shownRange; }
    // "1 Mar 2025 – 31 Mar 2025".
    [[nodiscard]] const QString &shownDatesText() const { return m_shownDates; }
    [[nodiscard]] BreakdownBucket bucket() const { return m_bucket; }
    // Only the buckets that hold a transaction, oldest first.
    [[nodiscard]] const QList<BucketTotal> &buckets() const { return m_buckets; }
    [[nodiscard]] const QList<CategoryRow> &categories() const { return m_categories; }
    [[nodiscard]] qint64 categoryTotal() const { return m_categoryTotal; }
    // Whole days of the shown range, at least 1.
    [[nodiscard]] qint64 days() const { return m_days; }
    // Left over as a whole percentage of income; none without income.
    [[nodiscard]] const std::optional<qint64> &leftOverShare() const { return m_leftOverShare; }
    [[nodiscard]] const QString &summaryText() const { return m_summaryText; }
    // "Kovani report – Main – This month", for the document's metadata.
    [[nodiscard]] QString documentTitle() const;

    // The report currency's money text, e.g. "₹1,234.50" or "−₹20.00".
    [[nodiscard]] QString money(qint64 minor) const;
    // A category's part of categoryTotal: one decimal below 10 %, none from 10 % up ("4.5%", "37%").
    [[nodiscard]] QString categoryShareText(qint64 amount) const;

    // Date texts of the report, English month names.
    [[nodiscard]] static QString shortDate(QDate date);   // "7 Mar 2025"
    [[nodiscard]] static QString longDate(QDate date);    // "7 March 2025"
    [[nodiscard]] static QString bucketLabel(BreakdownBucket bucket, const QDateTime &start);

private:
    void _writeSummaryText();

    PdfReportInput m_input;
    QList<Transaction> m_transactions;
    LedgerSummary m_summary;
    PeriodRange m_shownRange;
    QString m_shownDates;
    BreakdownBucket m_bucket = BreakdownBucket::day;
    QList<BucketTotal> m_buckets;
    QList<CategoryRow> m_categories;
    qint64 m_categoryTotal = 0;
    qint64 m_days = 1;
    std::optional<qint64> m_leftOverShare;
    QString m_summaryText;
};
