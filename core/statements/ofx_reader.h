// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "statements/statement_row.h"

#include <QStringView>

// Reads the bank and card transactions of an OFX or QFX statement: version 1 (SGML,
// where values need no closing tags) and version 2 (XML) alike, one or several
// statements per file. Amounts are taken exactly as written (a decimal comma too) and
// DTPOSTED's calendar date as written, whatever its time and offset. A row takes its
// statement's CURDEF, or its own CURRENCY when CURDEF is empty.
//
// A file that ends before its statement does is refused as cut off, so that a
// download that broke off never passes for a shorter statement.
namespace OfxReader {
[[nodiscard]] StatementRows read(QStringView text);
}
