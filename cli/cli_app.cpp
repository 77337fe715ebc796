// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_app.h"

#include "cli_context.h"
#include "commands/backup_command.h"
#include "commands/budget_command.h"
#include "commands/money_command.h"
#include "commands/summary_command.h"
#include "commands/tx_command.h"
#include "commands/wallet_command.h"

namespace {

const QString kUsage = QStringLiteral(
    "[--data DIR] COMMAND ...\n"
    "commands:\n"
    "  summary\n"
    "  wallet add NAME CODE [--color 0-7] | wallet list | wallet use ID\n"
    "  tx add AMOUNT MERCHANT [--type T] [--category ID] [--note TEXT] [--at YYYY-MM-DDTHH:MM]\n"
    "  tx list [--wallet ID] | tx delete ID | tx import FILE|-\n"
    "  budget set CATEGORY|total AMOUNT [--month YYYY-MM] | budget list [--month YYYY-MM]\n"
    "  backup [FILE|-] | restore FILE|- [--replace]\n"
    "  money format|compact|plain|parse|expr|is-expr ... [--batch]\n"
    "most commands take --json for machine-readable output");

} // namespace

int runCli(const QStringList &words, CliIo &io, const Clock &clock, const QString &defaultDataFolder)
{
    QStringList rest;
    QString dataFolder = defaultDataFolder;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString &w = words.at(i);
        if (w == QLatin1String("--data")) {
            if (i + 1 >= words.size())
                return usageError(io, kUsage, QStringLiteral("--data needs a folder"));
            dataFolder = words.at(++i);
        } else if (w.startsWith(QLatin1String("--data="))) {
            dataFolder = w.mid(7);
        } else {
            rest.append(w);
        }
    }
    if (rest.isEmpty() || rest.first() == QLatin1String("--help") || rest.first() == QLatin1String("help")) {
        if (rest.isEmpty())
            return usageError(io, kUsage);
        io.out << "usage: kovani-cli " << kUsage << Qt::endl;
        return ExitOk;
    }

    const QString command = rest.takeFirst();
    if (command == QLatin1String("money"))
        return runMoneyCommand(rest, io);

    CliContext ctx(io, dataFolder, &clock);
    if (command == QLatin1String("summary"))
        return runSummaryCommand(rest, ctx);
    if (command == QLatin1String("wallet"))
        return runWalletCommand(rest, ctx);
    if (command == QLatin1String("tx"))
        return runTxCommand(rest, ctx);
    if (command == QLatin1String("budget"))
        return runBudgetCommand(rest, ctx);
    if (command == QLatin1String("backup"))
        return runBackupCommand(rest, ctx);
    if (command == QLatin1String("restore"))
        return runRestoreCommand(rest, ctx);
    return usageError(io, kUsage, QStringLiteral("unknown command %1").arg(command));
}
