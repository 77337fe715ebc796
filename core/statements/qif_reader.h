// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "statements/statement_date.h"
#include "statements/statement_row.h"

#include <QStringView>

#include <optional>

// Reads the transactions of the Bank, Cash and CCard sections of a QIF file (Quicken
// Interchange Format, as Quicken, Money, GnuCash and many banks write it). Investment
// sections, memorized transactions, account, category and class lists are passed over,
// and an "Opening Balance" record is not a transaction. A split transaction is one
// row: its total, or the sum of its split lines when it gives none; a total its split
// lines do not add up to makes the row unreadable.
namespace QifReader {

// Dates are read in `order`, or in the order the file's own dates show (see
// StatementDate::OrderEvidence); `usedOrder` receives the order used.
[[nodiscard]] StatementRows read(QStringView text, std::optional<DateOrder> order = std::nullopt,
                                 DateOrder *usedOrder = nullptr);

} // namespace QifReader
