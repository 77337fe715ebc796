// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analytics/period_range.h"
#include "records/transaction.h"

#include <QDateTime>
#include <QList>
#include <QString>

// What a PDF spending report is drawn from: the export hands over the period's transactions
// of the active wallet; the report keeps those in `currency` and inside `range`.
struct PdfReportInput
{
    QString currency;
    QDateTime now;
    QString periodTitle;
    PeriodRange range;
    QList<Transaction> transactions;
    QString walletName;
};
