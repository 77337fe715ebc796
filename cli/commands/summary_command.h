// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class CliContext;

// kovani-cli summary: an overview of the data folder's ledger.
int runSummaryCommand(const QStringList &args, CliContext &ctx);
