// SPDX-License-Identifier: GPL-3.0-or-later
// kovani-cli: the ledger from the command line, on the same data folder as the app.
#include "cli_app.h"
#include "prefs/data_folder.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Kovani"));
    QCoreApplication::setApplicationName(QStringLiteral("kovani"));

    QTextStream out(stdout);
    QTextStream err(stderr);
    QTextStream in(stdin);
    CliIo io{out, err, in};
    SystemClock clock;
    const int code = runCli(app.arguments().mid(1), io, clock, defaultDataFolder());
    out.flush();
    err.flush();
    return code;
}
