// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli_io.h"

#include <QStringList>

// "kovani-cli money ...": formats and parses amounts the way the program shows and reads
// them, one call from the arguments, or with "--batch" one call per line of standard input
// (the subcommand and its arguments separated by TABs). Returns the process exit code.
int runMoneyCommand(const QStringList &args, CliIo &io);
