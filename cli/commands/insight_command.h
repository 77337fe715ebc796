// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class CliContext;

// The figures the home screen shows about now: safe-to-spend, subscriptions [--total],
// insights, investments. `command` is the name; `args` the words after it.
int runInsightCommand(const QString &command, const QStringList &args, CliContext &ctx);
[[nodiscard]] bool isInsightCommand(const QString &command);
