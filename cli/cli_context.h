// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli_args.h"
#include "cli_io.h"
#include "finance/ledger_session.h"
#include "records/record_json.h"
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

// What listings and reports say while the data folder has no wallet.
inline const QString kNoWalletsYet = QStringLiteral("No wallets yet. Add one with: kovani-cli wallet add NAME CODE");

// Prints "usage: kovani-cli <usage>" on stderr and gives the usage exit code.
int usageError(CliIo &io, const QString &usage, const QString &reason = {});

// One subcommand: its first word, what runs it and, when not 0, how many positional words it
// takes with that first one (any other count is a usage error before it runs).
struct Subcommand
{
    const char *word;
    int (*run)(const CliArgs &, CliContext &);
    int words = 0;
};
// Parses a command's words and runs the subcommand its first word names.
int runSubcommand(const QStringList &args, CliContext &ctx, const CliArgs::Accepted &accepted, const QString &usage,
                  std::initializer_list<Subcommand> subcommands);

// The record a command made or changed, after storing it: its JSON with --json, else its line.
int saveAndShow(const CliArgs &a, CliContext &ctx, const QString &json, const QString &line);

// Records as one JSON array with --json, else one line each (`none` alone when there are none).
template<typename Records, typename Line>
int showList(const CliArgs &a, CliIo &io, const Records &records, Line line, const QString &none = {})
{
    if (a.flag(QStringLiteral("--json"))) {
        io.out << RecordJson::listToText(records) << Qt::endl;
        return ExitOk;
    }
    if (records.isEmpty() && !none.isEmpty())
        io.out << none << '\n';
    for (const auto &record : records)
        io.out << line(record) << '\n';
    io.out.flush();
    return ExitOk;
}
