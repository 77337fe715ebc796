// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class CliContext;

// kovani-cli wallet add NAME CODE [--color N] | list | use ID  [--json]
int runWalletCommand(const QStringList &args, CliContext &ctx);
