// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class CliContext;

// kovani-cli tx add AMOUNT MERCHANT [...] | list | delete ID | import FILE|-
int runTxCommand(const QStringList &args, CliContext &ctx);
