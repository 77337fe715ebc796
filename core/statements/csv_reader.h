// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "statements/csv_mapping.h"
#include "statements/csv_table.h"
#include "statements/statement_row.h"

#include <QStringList>

// Turns the rows of a CSV statement into transactions as a mapping says.
namespace CsvReader {

// The rows below the header (when there is one), blank rows left out. With a debit
// and credit pair, one of the two holds the amount (a zero in the other is fine).
[[nodiscard]] QList<StatementRow> read(const CsvTable &table, const CsvMapping &mapping);

// What to call each column: its header, or "Column N" without a header row.
[[nodiscard]] QStringList columnNames(const CsvTable &table, const CsvMapping &mapping);

} // namespace CsvReader
