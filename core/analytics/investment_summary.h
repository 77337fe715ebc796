// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/transaction.h"
#include "records/transaction_view.h"

#include <QDateTime>
#include <QList>
#include <QString>

// Net amount put in during one calendar month.
struct InvestmentMonth
{
    QDateTime month{}; // local midnight of the month's first day
    qint64 amount = 0;

    friend bool operator==(const InvestmentMonth &, const InvestmentMonth &) = default;
};

// Where invested money went, grouped by merchant.
struct InvestmentPlace
{
    QString name{}; // the merchant as first seen, trimmed; "Unnamed" for a blank one
    qint64 amount = 0;
    int count = 0;

    friend bool operator==(const InvestmentPlace &, const InvestmentPlace &) = default;
};

// Money set aside in investment categories: put in (expenses, less refunds) and taken out
// (income there). Never counted as spending elsewhere, so it is summed up on its own here.
class InvestmentSummary
{
public:
    static constexpr int kMonths = 12;
    static constexpr int kRecent = 8;

    // An empty summary.
    InvestmentSummary() = default;

    // One pass over `transactions` in `currency`; other currencies and deleted records are
    // left out. An invalid `now` gives an empty summary.
    [[nodiscard]] static InvestmentSummary build(const QString &currency, const QDateTime &now,
                                                 const TransactionView &transactions);

    [[nodiscard]] qint64 thisMonth() const { return m_thisMonth; }
    [[nodiscard]] qint64 thisYear() const { return m_thisYear; }
    [[nodiscard]] qint64 netInvested() const { return m_netInvested; }
    [[nodiscard]] qint64 withdrawn() const { return m_withdrawn; }
    // Twelve months, oldest first, ending with now's month.
    [[nodiscard]] const QList<InvestmentMonth> &monthly() const { return m_monthly; }
    // Destinations with a net amount above zero, largest first.
    [[nodiscard]] const QList<InvestmentPlace> &places() const { return m_places; }
    // The latest moves (income included), newest first.
    [[nodiscard]] const QList<Transaction> &recent() const { return m_recent; }
    // Mean of the months above zero, rounded half away from zero; 0 when there is none.
    [[nodiscard]] qint64 monthlyAverage() const;
    [[nodiscard]] bool isEmpty() const { return m_netInvested == 0 && m_withdrawn == 0 && m_recent.isEmpty(); }

private:
    qint64 m_thisMonth = 0;
    qint64 m_thisYear = 0;
    qint64 m_netInvested = 0;
    qint64 m_withdrawn = 0;
    QList<InvestmentMonth> m_monthly;
    QList<InvestmentPlace> m_places;
    QList<Transaction> m_recent;
};
