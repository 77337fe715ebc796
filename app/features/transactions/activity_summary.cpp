// SPDX-License-Identifier: GPL-3.0-or-later
#include "activity_summary.h"

#include "analytics/ledger_summary.h"
#include "categories/categories.h"
#include "category_choices/category_choices.h"
#include "transaction_texts.h"

#include <QVariantList>

#include <cmath>

namespace {

constexpr int kTopCategories = 6;

// The line states the count and the number of days, using "day" only for exactly one. The daily
// figure is added only when net spend is at least one minor unit and days is positive, which also
// rules out dividing by zero. For example, a netSpend of 1000 over 3 days is 333.33, which rounds
// to 333.
QString countLineFor(qint64 count, qint64 days, qint64 netSpend, const QString &currency)
{
    QString line = TransactionTexts::countText(count) + QStringLiteral(" on ") + QString::number(days)
        + (days == 1 ? QStringLiteral(" day") : QStringLiteral(" days"));
    if (netSpend >= 1 && days > 0) {
        const auto perDay = qint64(std::llround(double(netSpend) / double(days)));
        line += QStringLiteral(" · about ") + TransactionTexts::money(perDay, currency) + QStringLiteral(" spent a day");
    }
    return line;
}

// Only expenses count, and those in an investment category are skipped. The first expense wins a
// tie because the comparison is strict. With no such expense the result is an empty string.
QString biggestExpenseIn(const TransactionView &visible)
{
    const Transaction *biggest = nullptr;
    for (const Transaction &t : visible) {
        if (t.type != TransactionType::expense || Categories::byId(t.categoryId).isInvestment)
            continue;
        if (!biggest || t.amountMinor > biggest->amountMinor)
            biggest = &t;
    }
    if (!biggest)
        return {};
    // An expense in another currency keeps its own currency: the amount means nothing in another.
    return biggest->merchant + QStringLiteral(" · ") + TransactionTexts::money(biggest->amountMinor, biggest->currency)
        + QStringLiteral(" · ") + TransactionTexts::shortDate(biggest->occurredAt.toLocal().date());
}

} // namespace

ActivitySummary ActivitySummary::build(const TransactionView &visible, const LedgerSummary &sum, qint64 days,
                                       const QString &currency)
{
    ActivitySummary s;
    // An empty view returns the summary as default-constructed, without tiles, lines or
    // categories.
    if (visible.isEmpty())
        return s;
    s.empty = false;
    // The left-over figure is net cash flow. A negative value takes the expense tone, and zero or
    // more takes the primary tone.
    const qint64 leftOver = sum.netCashFlow();
    s.tiles = {
        {QStringLiteral("Spent"), TransactionTexts::money(sum.netSpend(), currency), QStringLiteral("expense"),
         QStringLiteral("north_east")},
        {QStringLiteral("Income"), TransactionTexts::money(sum.income(), currency), QStringLiteral("income"),
         QStringLiteral("south_west")},
        {QStringLiteral("Invested"), TransactionTexts::money(sum.invested(), currency), QStringLiteral("#059669"),
         QStringLiteral("trending_up")},
        {QStringLiteral("Left over"), TransactionTexts::money(leftOver, currency),
         leftOver >= 0 ? QStringLiteral("primary") : QStringLiteral("expense"), QStringLiteral("account_balance_wallet")},
    };
    s.countLine = countLineFor(qint64(visible.size()), days, sum.netSpend(), currency);

    const QList<CategoryAmount> &byCategory = sum.byCategory();
    // Each category's share is its amount divided by the first entry's amount. For example, 500
    // against a first entry of 2000 gives 0.25.
    const qint64 largest = byCategory.isEmpty() ? 0 : byCategory.first().amount;
    // At most kTopCategories lines are built, in the order byCategory gives.
    for (qsizetype i = 0; i < byCategory.size() && i < kTopCategories; ++i) {
        const Category &c = Categories::byId(byCategory.at(i).categoryId);
        s.categories.append({c.label, c.icon, CategoryChoices::colorName(c.color), TransactionTexts::money(byCategory.at(i).amount, currency),
                             double(byCategory.at(i).amount) / double(largest)});
    }
    // For example, nine categories give six lines and then "and 3 more categories".
    if (byCategory.size() > kTopCategories)
        s.moreCategories = QStringLiteral("and ") + QString::number(byCategory.size() - kTopCategories)
            + QStringLiteral(" more categories");
    s.biggestExpense = biggestExpenseIn(visible);
    return s;
}

// The keys here are the ones the QML side reads. Tiles and categories become lists of maps in the
// same order they were built.
QVariantMap ActivitySummary::toVariantMap() const
{
    QVariantList tileList;
    for (const Tile &t : tiles)
        tileList.append(QVariantMap{{QStringLiteral("label"), t.label},
                                    {QStringLiteral("amount"), t.amount},
                                    {QStringLiteral("tone"), t.tone},
                                    {QStringLiteral("icon"), t.icon}});
    QVariantList categoryList;
    for (const CategoryLine &c : categories)
        categoryList.append(QVariantMap{{QStringLiteral("label"), c.label},
                                        {QStringLiteral("icon"), c.icon},
                                        {QStringLiteral("color"), c.color},
                                        {QStringLiteral("amount"), c.amount},
                                        {QStringLiteral("share"), c.share}});
    return {{QStringLiteral("empty"), empty},
            {QStringLiteral("tiles"), tileList},
            {QStringLiteral("countLine"), countLine},
            {QStringLiteral("categories"), categoryList},
            {QStringLiteral("moreCategories"), moreCategories},
            {QStringLiteral("biggestExpense"), biggestExpense}};
}
