// SPDX-License-Identifier: GPL-3.0-or-later
#include "categories/categories.h"

#include <algorithm>

namespace {

// This is the number of leading buildAll entries that spending() takes: food through other, ending
// just before salary. Inserting an entry ahead of salary means raising this count too.
constexpr qsizetype kSpendingCount = 26;

// Each entry gives id, label, icon, colour, isIncome, isInvestment and, where present,
// mirrorsInRtl, in Category's field order. Only investments sets isInvestment, and only the last
// three entries are income categories.
QList<Category> buildAll()
{
    // clang-format off
    return {
        {QStringLiteral("food"), QStringLiteral("Food & dining"), QStringLiteral("restaurant"), 0xF59E0B, false, false},
        {QStringLiteral("snacks"), QStringLiteral("Snacks & bakery"), QStringLiteral("bakery_dining"), 0xD97706, false, false},
        {QStringLiteral("groceries"), QStringLiteral("Groceries"), QStringLiteral("shopping_basket"), 0x84CC16, false, false},
        {QStringLiteral("transport"), QStringLiteral("Transport"), QStringLiteral("directions_car"), 0x3B82F6, false, false},
        {QStringLiteral("travel"), QStringLiteral("Travel & stays"), QStringLiteral("luggage"), 0xF97316, false, false},
        {QStringLiteral("housing"), QStringLiteral("Rent & housing"), QStringLiteral("home"), 0x8B5CF6, false, false},
        {QStringLiteral("utilities"), QStringLiteral("Utilities"), QStringLiteral("bolt"), 0xCA8A04, false, false},
        {QStringLiteral("bills"), QStringLiteral("Bills & recharges"), QStringLiteral("receipt_long"), 0xA16207, false, false},
        {QStringLiteral("shopping"), QStringLiteral("Shopping"), QStringLiteral("local_mall"), 0xEC4899, false, false},
        {QStringLiteral("online_shopping"), QStringLiteral("Online shopping"), QStringLiteral("shopping_cart"), 0x9333EA, false, false},
        {QStringLiteral("electronics"), QStringLiteral("Electronics & gadgets"), QStringLiteral("devices"), 0x475569, false, false},
        {QStringLiteral("repairs"), QStringLiteral("Repairs & maintenance"), QStringLiteral("build"), 0xB45309, false, false},
        {QStringLiteral("toys"), QStringLiteral("Toys"), QStringLiteral("toys"), 0xEAB308, false, false},
        {QStringLiteral("pets"), QStringLiteral("Pets"), QStringLiteral("pets"), 0x92400E, false, false},
        {QStringLiteral("books"), QStringLiteral("Books"), QStringLiteral("menu_book"), 0x1D4ED8, false, false},
        {QStringLiteral("health"), QStringLiteral("Healthcare"), QStringLiteral("favorite"), 0xEF4444, false, false},
        {QStringLiteral("personal_care"), QStringLiteral("Personal care"), QStringLiteral("spa"), 0xD946EF, false, false},
        {QStringLiteral("education"), QStringLiteral("Education"), QStringLiteral("school"), 0x0EA5E9, false, false},
        {QStringLiteral("insurance"), QStringLiteral("Insurance"), QStringLiteral("verified_user"), 0x0F766E, false, false},
        {QStringLiteral("loans"), QStringLiteral("Loans & EMIs"), QStringLiteral("account_balance"), 0x78716C, false, false},
        {QStringLiteral("investments"), QStringLiteral("Investments & savings"), QStringLiteral("trending_up"), 0x059669, false, true, true},
        {QStringLiteral("entertainment"), QStringLiteral("Entertainment"), QStringLiteral("movie"), 0x06B6D4, false, false},
        {QStringLiteral("games"), QStringLiteral("Games"), QStringLiteral("sports_esports"), 0x16A34A, false, false},
        {QStringLiteral("subscriptions"), QStringLiteral("Subscriptions"), QStringLiteral("subscriptions"), 0x6366F1, false, false},
        {QStringLiteral("gifts"), QStringLiteral("Gifts & donations"), QStringLiteral("redeem"), 0xF43F5E, false, false},
        {QStringLiteral("other"), QStringLiteral("Other"), QStringLiteral("more_horiz"), 0x94A3B8, false, false},
        {QStringLiteral("salary"), QStringLiteral("Salary"), QStringLiteral("payments"), 0x10B981, true, false},
        {QStringLiteral("freelance"), QStringLiteral("Freelance"), QStringLiteral("work"), 0x14B8A6, true, false},
        {QStringLiteral("interest"), QStringLiteral("Interest & dividends"), QStringLiteral("savings"), 0x65A30D, true, false},
    };
    // clang-format on
}

} // namespace

const QList<Category> &Categories::all()
{
    // The list is a function-local static, so it lives for the rest of the program. References
    // into it, such as byId's result, stay valid after the call returns.
    static const QList<Category> list = buildAll();
    return list;
}

const QList<Category> &Categories::spending()
{
    // first() takes a copy of the leading entries. Investments is among them, so an expense can
    // carry it.
    static const QList<Category> list = all().first(kSpendingCount);
    return list;
}

const QList<Category> &Categories::forPicking()
{
    // Other is held back while the rest are sorted and then appended, so it always ends the list
    // whatever its label says.
    static const QList<Category> list = [] {
        QList<Category> sorted;
        for (const Category &c : all()) {
            if (c.id != otherId)
                sorted.append(c);
        }
        // Comparing lower-cased labels keeps capitals from reordering the list. The stable sort
        // keeps catalogue order for equal labels.
        std::stable_sort(sorted.begin(), sorted.end(), [](const Category &a, const Category &b) {
            return a.label.toLower() < b.label.toLower();
        });
        sorted.append(byId(otherId));
        return sorted;
    }();
    return list;
}

const Category &Categories::byId(QStringView id)
{
    const QList<Category> &list = all();
    const Category *other = nullptr;
    // A single pass both looks for the id and remembers the other entry, so a miss needs no second
    // scan.
    for (const Category &c : list) {
        if (c.id == id)
            return c;
        if (c.id == otherId)
            other = &c;
    }
    // Other is in the catalogue, so by the time the loop ends on a miss the pointer has been set.
    return *other;
}

QString Categories::currentId(const QString &id)
{
    // One buffer each, so that every renamed id of a ledger shares it as loaded ids do.
    static const QString other = otherId.toString();
    static const QString investments = investmentsId.toString();
    // Only these two older ids are mapped. Every other id, known or unknown, comes back unchanged.
    if (id == u"other_income")
        return other;
    if (id == u"investment_income")
        return investments;
    return id;
}

bool Categories::fits(QStringView categoryId, TransactionType type)
{
    // Other and investments fit every transaction type, refunds included.
    if (categoryId == otherId || categoryId == investmentsId)
        return true;
    // An id outside the catalogue fits nothing; byId's fallback must not make it look like "other".
    for (const Category &c : all()) {
        // An income category fits only income. A spending category fits both expense and refund,
        // because neither of those equals income: for example, a refund in salary fails, while a
        // refund in food fits.
        if (c.id == categoryId)
            return c.isIncome == (type == TransactionType::income);
    }
    return false;
}

QString Categories::defaultFor(TransactionType type)
{
    // Both results are catalogue ids; a refund, like an expense, gets food.
    return type == TransactionType::income ? QStringLiteral("salary") : QStringLiteral("food");
}
