// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_launcher.h"
#include "host_arguments.h"
#include "single_instance.h"
#include "windows_host.h"

#include <QGuiApplication>
#include <QIcon>
#include <QTextStream>

int main(int argc, char *argv[])
{
    WindowsHost::attachConsole();
    // Declared before the application, so it is destroyed after the application and the launcher.
    WindowsHost::ComApartment com;

    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Kovani"));
    QCoreApplication::setApplicationName(QStringLiteral("kovani"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KOVANI_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("kovani"));
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/kovani/images/kovani-icon.png")));

#ifdef Q_OS_WIN
    // Both branches give the arguments without the program path, so the options read the same
    // words on every platform.
    const QStringList arguments = HostArguments::toStringList(HostArguments::toUtf8(WindowsHost::commandLine()));
#else
    const QStringList arguments = QCoreApplication::arguments().mid(1);
#endif

    QTextStream err(stderr);
    KovaniApp::Options options;
    QString error;
    // Bad options end the process with code 1 before any window or socket exists.
    if (!KovaniApp::readOptions(arguments, QProcessEnvironment::systemEnvironment(), options, &error)) {
        err << "kovani: " << error << Qt::endl;
        return 1;
    }

    // A second start passes its kovani:// links to the running program and ends.
    std::unique_ptr<SingleInstance> instance;
    // The self-test gets no SingleInstance, so it never hands off and the launcher receives null.
    if (!options.selfTest) {
        instance = std::make_unique<SingleInstance>(options.dataFolder);
        // When a running program took the links, this start ends with code 0.
        if (instance->handOffOrListen(SingleInstance::linksIn(arguments)))
            return 0;
    }

    AppLauncher launcher(options, instance.get());
    launcher.launch();
    // exitCode may replace the event loop's code with a start failure or a self-test result.
    return launcher.exitCode(app.exec());
}
