// SPDX-License-Identifier: GPL-3.0-or-later
#include "totals_breakdown_model.h"

#include "analytics/insight_buckets.h"
#include "analytics/bucket_total.h"
#include "analytics/newest_first_slice.h"
#include "analytics/report_card_figures.h"
#include "analytics/spending_breakdown.h"
#include "categories/categories.h"
#include "category_choices/category_choices.h"
#include "money/money.h"
#include "stacked_chart_data.h"
#include "util/text_match.h"

#include <algorithm>

namespace {

// The caption defaults to empty, for figures that have nothing under their value.
QVariantMap figure(const QString &label, const QString &value, const QString &caption = {})
{
    return {{QStringLiteral("label"), label}, {QStringLiteral("value"), value}, {QStringLiteral("caption"), caption}};
}

QString transactionsText(qint64 n)
{
    // Only exactly one reads singular: "1 transaction", "0 transactions".
    return QString::number(n) + (n == 1 ? QStringLiteral(" transaction") : QStringLiteral(" transactions"));
}

BreakdownBucket bucketOf(int view)
{
    // Daily maps to day and Yearly to year; every other view, Category included, falls back to
    // month.
    return view == TotalsBreakdownModel::Daily  ? BreakdownBucket::day
           : view == TotalsBreakdownModel::Yearly ? BreakdownBucket::year
                                                  : BreakdownBucket::month;
}

} // namespace

TotalsBreakdownModel::TotalsBreakdownModel(QObject *parent) : ReportCardModel(parent) {}

int TotalsBreakdownModel::view() const
{
    // A view picked by the user wins over the start view, and the start view over the suggestion:
    // picked −1 and startView 2 give 2.
    return m_picked >= 0 ? m_picked : m_startView >= 0 ? m_startView : m_suggested;
}

void TotalsBreakdownModel::setStartView(int view)
{
    // A start view out of range becomes −1, meaning none, so the view falls back to the
    // suggestion.
    view = view >= Daily && view <= Category ? view : -1;
    if (m_startView == view)
        return;
    // A new start view rebuilds only when it changes the view shown; once the user has picked, it
    // has no visible effect.
    const int before = this->view();
    m_startView = view;
    if (this->view() != before) {
        Q_EMIT viewChanged();
        rebuild();
    }
}

void TotalsBreakdownModel::setView(int view)
{
    // Invalid views are ignored; a valid pick always collapses the list and is stored even when
    // equal to the current view, which pins it against later suggestion changes.
    if (view < Daily || view > Category)
        return;
    setExpanded(false);
    const int before = this->view();
    m_picked = view;
    if (view != before) {
        Q_EMIT viewChanged();
        rebuild();
    }
}

void TotalsBreakdownModel::setExpanded(bool expanded)
{
    assign(m_expanded, expanded, this, &TotalsBreakdownModel::expandedChanged);
}

void TotalsBreakdownModel::clear()
{
    assign(m_figures, {}, this, &TotalsBreakdownModel::figuresChanged);
    // Rows and the invested amount share rowsChanged, so it is sent once when either held
    // anything.
    if (!m_rows.isEmpty() || !m_invested.isEmpty()) {
        m_rows.clear();
        m_invested.clear();
        Q_EMIT rowsChanged();
    }
    assign(m_chart, {}, this, &TotalsBreakdownModel::chartChanged);
}

void TotalsBreakdownModel::build(const QDateTime &now, const TransactionView &transactions)
{
    // Every figure of the card lies in the period.
    const TransactionView inRange = newestFirstSlice(transactions, period().range(now));
    // The view picks the path: Category builds per-category rows, every other view builds time
    // buckets.
    if (view() == Category)
        buildCategories(now, inRange);
    else
        buildTime(now, inRange);
}

void TotalsBreakdownModel::buildTime(const QDateTime &now, const TransactionView &transactions)
{
    const PeriodRange range = period().range(now);
    const PeriodRange visible = visibleRangeNewestFirst(currency(), now, range, transactions).value_or(range);
    const int suggested = int(suggestedBucket(visible));
    // The suggested bucket is worked out again on every time build; when it moves and nothing else
    // decides the view, the view follows, and if that view is now Category, the category build
    // takes over with the same slice.
    if (suggested != m_suggested) {
        const int before = view();
        m_suggested = suggested;
        if (view() != before)
            Q_EMIT viewChanged();
        if (view() == Category) {
            buildCategories(now, transactions);
            return;
        }
    }
    const BreakdownBucket bucket = bucketOf(view());
    // Buckets cover the visible range only, not the whole period.
    const QList<BucketTotal> buckets = bucketTotals(currency(), bucket, visible, transactions);
    const QString word = bucket == BreakdownBucket::day ? QStringLiteral("day")
                         : bucket == BreakdownBucket::year ? QStringLiteral("year")
                                                           : QStringLiteral("month");
    qint64 total = 0;
    qint64 largestRow = 0;
    // The total counts every bucket, but largestRow only those with transactions, since empty
    // buckets get no row.
    for (const BucketTotal &b : buckets) {
        total += b.netSpend();
        if (b.count() > 0)
            largestRow = std::max(largestRow, b.netSpend());
    }
    const qsizetype highest = highestBucket(buckets);
    // With no highest bucket (−1), high is 0; high < 1 shows "—" for zero or negative spend, and
    // the caption names the bucket only when high is positive.
    const qint64 high = highest >= 0 ? buckets[highest].netSpend() : 0;
    assign(m_figures,
           QVariantList{figure(QStringLiteral("Total spent"), Money::format(total, currency())),
                        figure(QStringLiteral("Average per ") + word,
                               Money::format(averagePerBucket(total, buckets.size()), currency())),
                        figure(QStringLiteral("Highest ") + word,
                               high < 1 ? QStringLiteral("—") : Money::compact(high, currency()),
                               high > 0 ? bucketLabel(buckets[highest], bucket) : QString())},
           this, &TotalsBreakdownModel::figuresChanged);

    QVariantList rows;
    // Rows run newest first, walking the buckets backwards and skipping those without
    // transactions.
    for (auto b = buckets.crbegin(); b != buckets.crend(); ++b) {
        if (b->count() == 0)
            continue;
        QStringList parts{transactionsText(b->count())};
        // Income is listed only when positive, while any nonzero invested amount is listed.
        if (b->income() > 0)
            parts << QStringLiteral("+") + Money::compact(b->income(), currency()) + QStringLiteral(" in");
        if (b->invested() != 0)
            parts << Money::compact(b->invested(), currency()) + QStringLiteral(" invested");
        QVariantList amounts;
        QVariantList colors;
        for (const CategoryAmount &a : b->positiveCategories()) {
            amounts.append(qreal(a.amount));
            colors.append(CategoryChoices::colorName(Categories::byId(a.categoryId).color));
        }
        const QString label = bucketLabel(*b, bucket);
        rows.append(QVariantMap{{QStringLiteral("title"), label},
                                {QStringLiteral("subtitle"), parts.join(QStringLiteral(" · "))},
                                {QStringLiteral("amount"), Money::format(b->netSpend(), currency())},
                                {QStringLiteral("fraction"), largestRow > 0 ? qreal(b->netSpend()) / qreal(largestRow) : 0.0},
                                {QStringLiteral("amounts"), amounts},
                                {QStringLiteral("colors"), colors},
                                {QStringLiteral("period"), QVariant::fromValue(selectionFor(*b))},
                                {QStringLiteral("categoryId"), QString()}});
    }
    // A leftover invested amount from the category view forces the emit even when the rows are
    // equal, and clears it here.
    if (rows != m_rows || !m_invested.isEmpty()) {
        m_rows = std::move(rows);
        m_invested.clear();
        Q_EMIT rowsChanged();
    }
    // The stacked chart exists only in the time views and names at most kNamedCategories
    // categories.
    assign(m_chart, stackedChartData(buckets, bucket, currency(), kNamedCategories), this,
           &TotalsBreakdownModel::chartChanged);
}

void TotalsBreakdownModel::buildCategories(const QDateTime &now, const TransactionView &transactions)
{
    const PeriodRange range = period().range(now);
    // TextMatch built from the currency is used as a predicate on each transaction's currency.
    TextMatch inCurrency(currency());
    // One pass for the period's totals, counted as its summary counts them; the tally also
    // knows how many transactions make up each category.
    BucketTotal tally(range.start(), range.end());
    for (const Transaction &t : transactions) {
        // Transactions in other currencies are left out, and the range is tested again so that
        // only the period counts whichever caller passed the transactions.
        if (inCurrency(t.currency) && range.contains(t.occurredAt))
            tally.add(t);
    }
    // The code treats the first entry as the largest category; it is the one shown as "Biggest".
    const QList<CategoryAmount> categories = tally.positiveCategories();
    const qint64 net = tally.netSpend();
    QVariantList figures{figure(QStringLiteral("Total spent"), Money::format(net, currency())),
                         figure(QStringLiteral("Categories"), QString::number(categories.size()))};
    if (categories.isEmpty())
        figures.append(figure(QStringLiteral("Biggest"), QStringLiteral("—")));
    else
        figures.append(figure(QStringLiteral("Biggest"), Money::compact(categories.first().amount, currency()),
                              Categories::byId(categories.first().categoryId).label));
    assign(m_figures, std::move(figures), this, &TotalsBreakdownModel::figuresChanged);

    // Bars scale against the biggest category: with 800 biggest, a category of 200 gets fraction
    // 0.25.
    const qint64 biggest = categories.isEmpty() ? 0 : categories.first().amount;
    QVariantList rows;
    for (const CategoryAmount &a : categories) {
        const ::Category &category = Categories::byId(a.categoryId);
        const qint64 n = tally.countIn(a.categoryId);
        QString subtitle = shareText(a.amount, net) + QStringLiteral("% · ") + transactionsText(n);
        // The average is added only from two transactions up, since with one it would equal the
        // amount.
        if (n >= 2)
            subtitle += QStringLiteral(" · avg ") + Money::compact(averagePerBucket(a.amount, n), currency());
        const QString color = CategoryChoices::colorName(category.color);
        rows.append(QVariantMap{{QStringLiteral("title"), category.label},
                                {QStringLiteral("subtitle"), subtitle},
                                {QStringLiteral("amount"), Money::format(a.amount, currency())},
                                {QStringLiteral("fraction"), biggest > 0 ? qreal(a.amount) / qreal(biggest) : 0.0},
                                {QStringLiteral("amounts"), QVariantList{qreal(a.amount)}},
                                {QStringLiteral("colors"), QVariantList{color}},
                                {QStringLiteral("icon"), category.icon},
                                {QStringLiteral("color"), color},
                                {QStringLiteral("period"), QVariant::fromValue(period())},
                                {QStringLiteral("categoryId"), a.categoryId}});
    }
    QVariantMap invested;
    // The invested map stays empty unless the tally has a nonzero invested amount, so QML can hide
    // it.
    if (tally.invested() != 0)
        invested.insert(QStringLiteral("amount"), Money::format(tally.invested(), currency()));
    if (rows != m_rows || invested != m_invested) {
        m_rows = std::move(rows);
        m_invested = std::move(invested);
        Q_EMIT rowsChanged();
    }
    // The category view has no stacked chart, so it is cleared here.
    assign(m_chart, {}, this, &TotalsBreakdownModel::chartChanged);
}
