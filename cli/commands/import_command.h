// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class CliContext;

// kovani-cli import FILE [--format csv|ofx|qif] [--wallet ID] [--dry-run] [--json]
//                        [--map date=N,amount=N,...] [--date-order dmy|mdy]
// Exits 0 when the file was read (even with unreadable rows), 1 when it could not be
// read at all, 2 for bad arguments.
int runImportCommand(const QStringList &args, CliContext &ctx);
