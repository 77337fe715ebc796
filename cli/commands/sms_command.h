// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class CliContext;

// kovani-cli sms parse [FILE|-] | sms import [FILE|-] [--dry-run]
int runSmsCommand(const QStringList &args, CliContext &ctx);
