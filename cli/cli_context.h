// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli_args.h"
#include "cli_io.h"
#include "finance/ledger_session.h"
#include "time/clock.h"

#include <QString>

#include <memory>

// What every command may need: the streams, the data folder and the clock. The
// ledger is opened only by commands that use it, so `money` works without a folder.
class CliContext
{
public:
    CliContext(CliIo &io, QString dataFolder, const Clock *clock)
        : m_io(io), m_dataFolder(std::move(dataFolder)), m_clock(clock)
    {
    }

    [[nodiscard]] CliIo &io() { return m_io; }
    [[nodiscard]] const Clock &clock() const { return *m_clock; }
    [[nodiscard]] const QString &dataFolder() const { return m_dataFolder; }

    // The ledger of the data folder, or null after printing why it cannot be opened.
    [[nodiscard]] FinanceStore *ledger();
    // The same, for commands that work in a wallet: null (after saying so) when there is none yet.
    [[nodiscard]] FinanceStore *ledgerWithWallet();
    // Stores what the command changed; prints the reason and gives false when it could not.
    [[nodiscard]] bool save();

private:
    CliIo &m_io;
    QString m_dataFolder;
    const Clock *m_clock;
    std::unique_ptr<LedgerSession> m_session;
};

// Prints "usage: kovani-cli <usage>" on stderr and gives the usage exit code.
int usageError(CliIo &io, const QString &usage, const QString &reason = {});

// Parses a command's words and runs the subcommand its first word names.
using Subcommand = int (*)(const CliArgs &, CliContext &);
int runSubcommand(const QStringList &args, CliContext &ctx, const CliArgs::Accepted &accepted, const QString &usage,
                  std::initializer_list<std::pair<const char *, Subcommand>> subcommands);
