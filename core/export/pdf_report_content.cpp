// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/pdf_report_content.h"

#include "analytics/spending_breakdown.h"
#include "categories/categories.h"
#include "money/money.h"
#include "util/rounding.h"

#include <QHash>
#include <QLocale>

#include <algorithm>

namespace {

const QLocale &dateLocale()
{
    // The locale is fixed, so month and weekday names in the report do not follow the system
    // language.
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

const QChar kQuote = u'"';

} // namespace

PdfReportContent PdfReportContent::prepare(const PdfReportInput &input)
{
    PdfReportContent c;
    c.m_input = input;
    // Only live transactions in the report currency and inside the range are kept. Charges in
    // other currencies are left out, not converted.
    for (const Transaction &t : input.transactions) {
        if (!t.deleted && t.currency == input.currency && input.range.contains(t.occurredAt))
            c.m_transactions.append(t);
    }
    // The sort is stable, so transactions at the same instant keep their input order.
    std::stable_sort(c.m_transactions.begin(), c.m_transactions.end(),
                     [](const Transaction &a, const Transaction &b) { return a.occurredAt < b.occurredAt; });
    // The report's own list drops the input list, so nothing keeps both alive.
    c.m_input.transactions.clear();

    // The view covers the filtered, sorted list, so the summary, the visible range and the buckets
    // all see the same set.
    const TransactionView view = TransactionView::of(c.m_transactions);
    c.m_summary = LedgerSummary::build(input.currency, input.range, view);
    // When visibleRange yields nothing, the requested range is shown as it is.
    c.m_shownRange = visibleRange(input.currency, input.now, input.range, view).value_or(input.range);
    const QDate shownStart = c.m_shownRange.start().toLocalTime().date();
    c.m_shownDates = shortDate(shownStart) + QStringLiteral(" \u2013 ") + shortDate(c.m_shownRange.lastDate());

    c.m_bucket = suggestedBucket(c.m_shownRange);
    // Buckets without any transaction are dropped, so only periods that had activity are listed.
    for (const BucketTotal &b : bucketTotals(input.currency, c.m_bucket, c.m_shownRange, view)) {
        if (b.count() > 0)
            c.m_buckets.append(b);
    }

    QHash<QString, qint64> counts;
    for (const Transaction &t : c.m_transactions) {
        // Every non-income transaction is counted, refunds included. counts.value gives 0 for a
        // category the summary lists but which has no such transaction.
        if (t.type != TransactionType::income)
            ++counts[t.categoryId];
    }
    for (const CategoryAmount &a : c.m_summary.byCategory()) {
        c.m_categories.append({a.categoryId, a.amount, counts.value(a.categoryId)});
        // The sum of the category amounts is the denominator for every category share in the
        // report.
        c.m_categoryTotal += a.amount;
    }

    // This counts the days from the shown start to the local date of the shown end. It is at least
    // 1, so a range starting and ending on the same date still yields a usable divisor.
    c.m_days = std::max<qint64>(1, shownStart.daysTo(c.m_shownRange.end().toLocalTime().date()));
    // A share is set only when income is at least one minor unit, which keeps zero out of the
    // divisor. For example, net cash flow 50000 on income 200000 gives 25; a negative flow gives a
    // negative share.
    if (c.m_summary.income() >= 1)
        c.m_leftOverShare =
            roundHalfAwayFromZero(double(c.m_summary.netCashFlow()) * 100.0 / double(c.m_summary.income()));
    c._writeSummaryText();
    return c;
}

void PdfReportContent::_writeSummaryText()
{
    const QString &wallet = m_input.walletName;
    // An empty period gets one sentence that only names the wallet in quotes.
    if (m_transactions.isEmpty()) {
        m_summaryText = QStringLiteral("There are no transactions in ") + kQuote + wallet + kQuote
                        + QStringLiteral(" for this period.");
        return;
    }
    const LedgerSummary &s = m_summary;
    QString text = QStringLiteral("Between ") + longDate(m_shownRange.start().toLocalTime().date())
                   + QStringLiteral(" and ") + longDate(m_shownRange.lastDate()) + QStringLiteral(", ") + kQuote
                   + wallet + kQuote + QStringLiteral(" received ") + money(s.income()) + QStringLiteral(" and spent ")
                   + money(s.netSpend());
    // The investments clause is added only when something was invested.
    if (s.invested() >= 1)
        text += QStringLiteral(", and ") + money(s.invested()) + QStringLiteral(" was put into investments and savings");
    text += QStringLiteral(". ");
    // Without a share, that is without income, nothing is said about the cash flow. A shortfall is
    // stated as its positive amount.
    if (m_leftOverShare) {
        if (s.netCashFlow() < 0)
            text += QStringLiteral("Money going out was ") + money(-s.netCashFlow())
                    + QStringLiteral(" more than money coming in. ");
        else
            text += money(s.netCashFlow()) + QStringLiteral(" was left over: ") + QString::number(*m_leftOverShare)
                    + QStringLiteral("% of income. ");
    }
    if (!m_categories.isEmpty()) {
        // The first category entry is the one named as the largest. Its share of the category
        // total is rounded half away from zero, so 30000 of 120000 gives 25.
        const qint64 share = roundHalfAwayFromZero(double(m_categories.first().amount) * 100.0 / double(m_categoryTotal));
        text += QStringLiteral("The largest spending category was ") + Categories::byId(m_categories.first().categoryId).label
                + QStringLiteral(", at ") + QString::number(share) + QStringLiteral("% of spending.");
    }
    m_summaryText = text;
}

QString PdfReportContent::documentTitle() const
{
    return QStringLiteral("Kovani report \u2013 ") + m_input.walletName + QStringLiteral(" \u2013 ") + m_input.periodTitle;
}

QString PdfReportContent::money(qint64 minor) const
{
    return Money::format(minor, m_input.currency);
}

QString PdfReportContent::categoryShareText(qint64 amount) const
{
    // Below 10 % one decimal is kept, so 3.46 becomes 34.6, rounds to 35 and prints as 3.5%. From
    // 10 % up the share is a whole number, so 12.5 prints as 13%. A zero total gives 0.0%.
    const double share = m_categoryTotal > 0 ? double(amount) * 100.0 / double(m_categoryTotal) : 0.0;
    if (share < 10.0)
        return QString::number(double(roundHalfAwayFromZero(share * 10.0)) / 10.0, 'f', 1) + u'%';
    return QString::number(roundHalfAwayFromZero(share)) + u'%';
}

QString PdfReportContent::shortDate(QDate date)
{
    return dateLocale().toString(date, QStringLiteral("d MMM yyyy"));
}

QString PdfReportContent::longDate(QDate date)
{
    return dateLocale().toString(date, QStringLiteral("d MMMM yyyy"));
}

QString PdfReportContent::bucketLabel(BreakdownBucket bucket, const QDateTime &start)
{
    // The bucket start is read in local time, so the label names the local day, month or year.
    const QDate date = start.toLocalTime().date();
    switch (bucket) {
    case BreakdownBucket::day:
        return dateLocale().toString(date, QStringLiteral("ddd, d MMM yyyy"));
    case BreakdownBucket::month:
        return dateLocale().toString(date, QStringLiteral("MMMM yyyy"));
    case BreakdownBucket::year:
        return QString::number(date.year());
    }
    // Reached only for a value outside the three enumerators.
    return {};
}
