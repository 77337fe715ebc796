// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class CliContext;

// kovani-cli backup [FILE|-]: the whole ledger as one JSON document.
int runBackupCommand(const QStringList &args, CliContext &ctx);
// kovani-cli restore FILE|- [--replace]: loads such a document, all or nothing.
int runRestoreCommand(const QStringList &args, CliContext &ctx);
