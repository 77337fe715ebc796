// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/transaction.h"

#include <QList>

// Makes equal texts of a ledger share one buffer. A loaded ledger repeats a few
// merchants, categories, currencies and wallet ids across many thousands of records;
// shared buffers save memory and keep the texts in cache when every screen rebuild
// reads them for all records.
void shareRepeatedTexts(QList<Transaction> &transactions);
