// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class CliContext;

// account register|verify|login|logout|status: the account session without the desktop app.
int runAccountCommand(const QStringList &args, CliContext &ctx);
// sync: one exchange with the account service.
int runSyncCommand(const QStringList &args, CliContext &ctx);
