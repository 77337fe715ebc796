// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/transaction.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

// Net spending (expenses minus refunds) of one category id.
struct CategoryAmount
{
    QString categoryId{};
    qint64 amount = 0;

    friend bool operator==(const CategoryAmount &, const CategoryAmount &) = default;
};

// The totals of one time bucket (a day, month or year) and the counting rule that every
// ledger figure shares: refunds reduce spending, money put into investment categories is
// invested rather than spent, income counts whatever its category.
class BucketTotal
{
public:
    BucketTotal(const QDateTime &start, const QDateTime &end);

    // Counts one transaction that the caller has already found in range and in currency.
    void add(const Transaction &t);

    [[nodiscard]] const QDateTime &start() const { return m_start; }
    [[nodiscard]] const QDateTime &end() const { return m_end; }
    [[nodiscard]] qint64 income() const { return m_income; }
    // Gross spending outside investment categories.
    [[nodiscard]] qint64 spent() const { return m_spent; }
    [[nodiscard]] qint64 refunds() const { return m_refunds; }
    // Expenses minus refunds in investment categories; can be negative.
    [[nodiscard]] qint64 invested() const { return m_invested; }
    [[nodiscard]] qint64 count() const { return m_count; }
    [[nodiscard]] qint64 netSpend() const;
    // Net spending per category id in order of first appearance, zero and negative included.
    [[nodiscard]] const QList<CategoryAmount> &byCategory() const { return m_byCategory; }
    // The entries above zero, largest first; equal amounts keep their first-appearance order.
    [[nodiscard]] QList<CategoryAmount> positiveCategories() const;
    // How many expenses and refunds make up a category's entry (0 for one never counted).
    [[nodiscard]] qint64 countIn(const QString &categoryId) const;

    // Whether a category id counts as invested money (ids outside the catalogue do not).
    [[nodiscard]] static bool isInvestmentCategory(const QString &categoryId);

private:
    [[nodiscard]] qsizetype _indexOf(const QString &categoryId) const;
    qsizetype _addCategory(const QString &categoryId);

    QDateTime m_start;
    QDateTime m_end;
    qint64 m_income = 0;
    qint64 m_spent = 0;
    qint64 m_refunds = 0;
    qint64 m_invested = 0;
    qint64 m_count = 0;
    QList<CategoryAmount> m_byCategory;
    // Beside m_byCategory: each entry's number of transactions, and where its id's text is.
    QList<qint64> m_categoryCounts;
    QList<const QChar *> m_categoryTexts;
    // Positions in m_byCategory, kept only once there are too many ids to scan.
    QHash<QString, qsizetype> m_categoryIndex;
};
