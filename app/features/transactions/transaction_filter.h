// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analytics/period_selection.h"
#include "records/transaction_type.h"

#include <QSet>
#include <QString>

#include <optional>

// What the transactions list is narrowed to: a search text, a type, categories and a period.
struct TransactionFilter
{
    QString query;                        // as typed
    std::optional<TransactionType> type;  // none: every type
    QSet<QString> categoryIds;            // empty: every category
    PeriodSelection period{ReportPeriod::allTime};

    // The query without surrounding blanks, in lower case; empty when nothing is searched.
    [[nodiscard]] QString searchText() const;
    [[nodiscard]] bool isFiltered() const;

    // "All categories", the one category's label, or "3 categories".
    [[nodiscard]] QString categoryLabel() const;
    // The filters in words for the summary panel: period · type · categories · “search”.
    [[nodiscard]] QString description() const;
};
