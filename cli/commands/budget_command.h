// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class CliContext;

// kovani-cli budget set CATEGORY|total AMOUNT [--month YYYY-MM] | budget list [--month YYYY-MM]
int runBudgetCommand(const QStringList &args, CliContext &ctx);
