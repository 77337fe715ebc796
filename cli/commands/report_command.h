// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class CliContext;

// The period reports of the active wallet: summary, breakdown, compare, weekdays, trend.
// `command` is the report's name; `args` the words after it.
int runReportCommand(const QString &command, const QStringList &args, CliContext &ctx);
[[nodiscard]] bool isReportCommand(const QString &command);
