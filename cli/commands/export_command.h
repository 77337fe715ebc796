// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class CliContext;

// export csv|pdf [--period P] [--out PATH]: writes the active wallet's transactions of a
// period as a CSV file or a PDF report and prints the file's path. `args` are the words
// after "export".
int runExportCommand(const QStringList &args, CliContext &ctx);
