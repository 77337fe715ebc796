// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTextStream>

// The standard streams a command reads and writes; tests hand in strings instead.
struct CliIo
{
    QTextStream &out;
    QTextStream &err;
    QTextStream &in;
};

// Exit codes shared by every command.
enum CliExit : int {
    ExitOk = 0,
    ExitFailure = 1, // the command was understood but could not be carried out
    ExitUsage = 2,   // bad arguments or an unsupported value; nothing was written
};
