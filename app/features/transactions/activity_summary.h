// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/transaction_view.h"

#include <QList>
#include <QString>
#include <QVariantMap>

class LedgerSummary;

// The figures of the panel beside a wide transactions list, adding up what the list shows.
struct ActivitySummary
{
    struct Tile
    {
        QString label;
        QString amount;
        QString tone; // a colour role of the theme, or a fixed "#rrggbb"
        QString icon;
    };
    struct CategoryLine
    {
        QString label;
        QString icon;
        QString color; // "#rrggbb"
        QString amount;
        double share = 0; // of the largest line, 0..1
    };

    bool empty = true;
    QList<Tile> tiles;       // Spent, Income, Invested, Left over
    QString countLine;       // "12 transactions on 5 days · about ₹300.00 spent a day"
    QList<CategoryLine> categories; // at most six, largest first
    QString moreCategories;  // "and 3 more categories", or empty
    QString biggestExpense;  // "Swiggy · ₹1,200.00 · Mar 3", or empty

    // `visible` in list order (newest first), `sum` its ledger summary in `currency`, `days`
    // the distinct local days among them.
    [[nodiscard]] static ActivitySummary build(const TransactionView &visible, const LedgerSummary &sum, qint64 days,
                                               const QString &currency);

    [[nodiscard]] QVariantMap toVariantMap() const;
};
