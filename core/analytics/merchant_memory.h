// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/transaction.h"
#include "records/transaction_view.h"
#include "time/instant.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// Which category the user gives each merchant, learned from their own history apart
// for income and for spending (expenses and refunds). Built once per form or sheet,
// then only read.
class MerchantMemory
{
public:
    // What one merchant (one merchant key) was recorded with.
    class Learned
    {
    public:
        // Counts the transaction on its side; the latest one also names the merchant.
        void add(const Transaction &transaction);

        // Learned transactions on that side.
        [[nodiscard]] int count(bool income) const;
        // The most used category on that side, ties going to the one used last; none
        // when that side learned nothing.
        [[nodiscard]] std::optional<QString> bestCategory(bool income) const;
        // The merchant text (trimmed) of the most recent learned transaction.
        [[nodiscard]] const QString &displayName() const { return m_displayName; }
        // When the most recent learned transaction happened; the epoch before any.
        [[nodiscard]] Instant latest() const { return m_latest.value_or(Instant::epoch()); }

    private:
        struct Use
        {
            QString categoryId{};
            int count = 0;
            Instant lastUsed{};
        };
        // In order of first use: the order breaks ties in bestCategory.
        QList<Use> m_spend;
        QList<Use> m_income;
        QString m_displayName;
        std::optional<Instant> m_latest;
    };

    struct Suggestion
    {
        QString categoryId{};
        QString displayName{};
        // Learned transactions of this merchant on the asked side.
        int count = 0;
    };

    // Learns from every live transaction with a merchant, oldest first.
    [[nodiscard]] static MerchantMemory from(const TransactionView &transactions);

    // The category to offer for `merchant` on the side of `type`; none for an unknown
    // merchant or a side it was never recorded on.
    [[nodiscard]] std::optional<Suggestion> suggest(const QString &merchant, TransactionType type) const;
    // What was learned under a merchant key, or null.
    [[nodiscard]] const Learned *learned(const QString &key) const;

private:
    QHash<QString, Learned> m_merchants;
};
