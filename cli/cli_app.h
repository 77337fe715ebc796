// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli_io.h"
#include "time/clock.h"

#include <QStringList>

// Runs one kovani-cli invocation (the words after the program name) and gives its
// exit code. `defaultDataFolder` is used unless the words hold --data DIR.
int runCli(const QStringList &words, CliIo &io, const Clock &clock, const QString &defaultDataFolder);
