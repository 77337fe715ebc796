// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/transaction.h"

#include <QHash>
#include <QList>
#include <QString>

// The CSV text of transactions for spreadsheets and accountants: a header line, then one
// line per live transaction, oldest first, every line ending in CR LF. Text cells that a
// spreadsheet would read as a formula get a leading quote. The caller adds the byte-order
// mark when writing the file. `walletNames` maps wallet ids to the names written.
[[nodiscard]] QString buildTransactionsCsv(const QList<Transaction> &transactions,
                                           const QHash<QString, QString> &walletNames);
