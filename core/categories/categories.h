// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "categories/category.h"
#include "records/transaction_type.h"

#include <QList>
#include <QString>
#include <QStringView>

// The category catalogue compiled into the program, with its lookups and fit rule.
class Categories
{
public:
    Categories() = delete;

    // Every category, in the order unsorted pickers and breakdowns list them.
    [[nodiscard]] static const QList<Category> &all();
    // The categories an expense can carry: all but the income-only ones.
    [[nodiscard]] static const QList<Category> &spending();
    // Sorted by label (case-insensitively) with "other" last.
    [[nodiscard]] static const QList<Category> &forPicking();

    // Never fails: an unknown id gives the "other" entry.
    [[nodiscard]] static const Category &byId(QStringView id);
    // Maps ids of the older catalogue that stored records may still carry.
    [[nodiscard]] static QString currentId(const QString &id);

    [[nodiscard]] static bool fits(QStringView categoryId, TransactionType type);
    [[nodiscard]] static QString defaultFor(TransactionType type);

    static constexpr QStringView otherId = u"other";
    static constexpr QStringView investmentsId = u"investments";
};
