// SPDX-License-Identifier: GPL-3.0-or-later
// kovani-cli: the ledger from the command line, on the same data folder as the app.
#include "cli_app.h"
#include "persistence/data_folder.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

int main(int argc, char **argv)
{
    // The PDF report measures and embeds fonts, which takes a GUI application; the
    // offscreen platform needs no display, so exports still run over SSH and in scripts.
    // Every other command starts without the GUI module's set-up.
    const bool exporting = std::any_of(argv + 1, argv + argc, [](const char *word) { return std::strcmp(word, "export") == 0; });
    std::unique_ptr<QCoreApplication> application;
    if (exporting) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication &app = *application;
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
