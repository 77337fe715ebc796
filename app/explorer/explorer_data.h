// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analytics/bucket_total.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

class PeriodRange;
class TransactionView;

// What the spending explorer charts: the period's spending per category (for the pie and the
// bars) and the last six months per category (for the lines), with every category that spent
// anything in either ranked by its total over both, largest first.
struct ExplorerData
{
    static constexpr int kMonths = 6;

    struct Series
    {
        QString categoryId;
        QList<qint64> months;
        qint64 total = 0;

        friend bool operator==(const Series &, const Series &) = default;
    };

    // Category ids in ranking order, hidden ones included (the chips list them all).
    QStringList ranking;
    // The first day of each of the six months, oldest first, ending with the month of "now".
    QList<QDate> months;
    // The period's net spending per category, largest first, hidden categories left out.
    QList<CategoryAmount> items;
    // Per shown category in ranking order, its six monthly amounts; only those that add up above 0.
    QList<Series> series;

    [[nodiscard]] static ExplorerData build(const TransactionView &transactions, const QString &currency,
                                            const PeriodRange &period, const QDateTime &now,
                                            const QSet<QString> &hidden);
};
