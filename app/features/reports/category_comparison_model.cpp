// SPDX-License-Identifier: GPL-3.0-or-later
#include "category_comparison_model.h"

#include "analytics/change_badge.h"
#include "analytics/newest_first_slice.h"
#include "analytics/period_text.h"
#include "analytics/spending_breakdown.h"
#include "categories/categories.h"
#include "category_choices/category_choices.h"
#include "money/money.h"

#include <algorithm>

namespace {

// Gives the tone string QML compares against; muted falls out of the switch to the shared return,
// so any value outside the listed cases also reads "muted".
QString toneName(ChangeBadge::Tone tone)
{
    switch (tone) {
    case ChangeBadge::Tone::up:
        return QStringLiteral("up");
    case ChangeBadge::Tone::down:
        return QStringLiteral("down");
    case ChangeBadge::Tone::fresh:
        return QStringLiteral("fresh");
    case ChangeBadge::Tone::muted:
        break;
    }
    return QStringLiteral("muted");
}

} // namespace

CategoryComparisonModel::CategoryComparisonModel(QObject *parent) : ReportCardModel(parent)
{
    // Whether there is anything to compare follows the period alone.
    connect(this, &ReportCardModel::periodChanged, this, &CategoryComparisonModel::figuresChanged);
}

// Used for every row and for the totals, so row badges and the header badge follow one rule.
QVariantMap CategoryComparisonModel::badgeOf(qint64 current, qint64 previous)
{
    const ChangeBadge badge = changeBadge(current, previous);
    return {{QStringLiteral("text"), badge.text}, {QStringLiteral("tone"), toneName(badge.tone)}};
}

void CategoryComparisonModel::setExpanded(bool expanded)
{
    assign(m_expanded, expanded, this, &CategoryComparisonModel::expandedChanged);
}

void CategoryComparisonModel::clear()
{
    assign(m_rows, {}, this, &CategoryComparisonModel::rowsChanged);
}

void CategoryComparisonModel::build(const QDateTime &now, const TransactionView &transactions)
{
    QList<CategoryChange> changes;
    QString heading;
    // For all time, changes and heading stay empty, so the rows clear and both totals read zero.
    if (comparable()) {
        const PeriodRange range = period().range(now);
        const PeriodRange before = previousRange(range);
        // One slice runs from the start of the previous range to the end of the current one, so a
        // single call gets the transactions of both periods.
        changes = compareCategories(currency(), range,
                                    newestFirstSlice(transactions, PeriodRange(before.start(), range.end())));
        heading = periodTitle(period()) + QStringLiteral(" vs ") + dateRangeText(before.start().date(), before.lastDate());
    }
    qint64 current = 0;
    qint64 previous = 0;
    // largest is the biggest amount of either period over all categories, so both bars of every
    // row share one scale: with 2000 as largest, a row's 500 gets fraction 0.25.
    qint64 largest = 0;
    for (const CategoryChange &c : changes) {
        current += c.current;
        previous += c.previous;
        largest = std::max({largest, c.current, c.previous});
    }
    // Negative amounts clamp to 0, and when nothing is above zero every fraction is 0, which
    // avoids dividing by zero.
    const auto fraction = [largest](qint64 amount) { return largest > 0 ? qreal(std::max<qint64>(amount, 0)) / qreal(largest) : 0.0; };
    // A category missing from one of the periods has an exact zero there: it reads "₹0" as a
    // chart's base line does, not "₹0.0".
    const auto amount = [this](qint64 minor) { return Money::axisTick(minor, currency()); };
    QVariantList rows;
    rows.reserve(changes.size());
    for (const CategoryChange &c : changes) {
        const Category &category = Categories::byId(c.categoryId);
        rows.append(QVariantMap{{QStringLiteral("categoryId"), c.categoryId},
                                {QStringLiteral("name"), category.label},
                                {QStringLiteral("icon"), category.icon},
                                {QStringLiteral("color"), CategoryChoices::colorName(category.color)},
                                {QStringLiteral("current"), amount(c.current)},
                                {QStringLiteral("previous"), amount(c.previous)},
                                {QStringLiteral("currentFraction"), fraction(c.current)},
                                {QStringLiteral("previousFraction"), fraction(c.previous)},
                                {QStringLiteral("badge"), badgeOf(c.current, c.previous)}});
    }
    const QString currentText = Money::format(current, currency());
    const QString previousText = QStringLiteral("was ") + Money::format(previous, currency());
    QVariantMap badge = badgeOf(current, previous);
    // figuresChanged fires once for all four values together, and only when one of them moved, so
    // a rebuild over an unchanged ledger sends no signal.
    if (heading != m_heading || currentText != m_currentTotal || previousText != m_previousTotal || badge != m_badge) {
        m_heading = heading;
        m_currentTotal = currentText;
        m_previousTotal = previousText;
        m_badge = std::move(badge);
        Q_EMIT figuresChanged();
    }
    // Rows are compared on their own and notify through rowsChanged, apart from the figures.
    assign(m_rows, std::move(rows), this, &CategoryComparisonModel::rowsChanged);
}
