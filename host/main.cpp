// SPDX-License-Identifier: GPL-3.0-or-later
#include "host_arguments.h"
#include "host_window.h"
#include "windows_host.h"
#include "startup/kovani_app.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTextStream>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    WindowsHost::attachConsole();
    WindowsHost::ComApartment com;

    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Kovani"));
    QCoreApplication::setApplicationName(QStringLiteral("kovani"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KOVANI_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("kovani"));
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/kovani/images/kovani-icon.png")));

#ifdef Q_OS_WIN
    const QStringList arguments = HostArguments::toStringList(HostArguments::toUtf8(WindowsHost::commandLine()));
#else
    const QStringList arguments = QCoreApplication::arguments().mid(1);
#endif

    QTextStream err(stderr);
    KovaniApp::Options options;
    QString error;
    if (!KovaniApp::readOptions(arguments, QProcessEnvironment::systemEnvironment(), options, &error)) {
        err << "kovani: " << error << Qt::endl;
        return 1;
    }

    HostWindow window;
    std::unique_ptr<KovaniApp> logic = KovaniApp::start(window, options, &error);
    if (!logic) {
        err << "kovani: " << error << Qt::endl;
        return 1;
    }
    WindowsHost::styleWindow(window);

    // Start-up measurements and the self-test both end at the first frame.
    const bool reportFirstFrame = qEnvironmentVariableIsSet("KOVANI_REPORT_FIRST_FRAME");
    QObject::connect(&window, &HostWindow::firstFrame, &app, [&] {
        if (reportFirstFrame) {
            QTextStream out(stdout);
            out << "first-frame-ms " << sinceStart.elapsed() << Qt::endl;
        }
        if (options.selfTest || reportFirstFrame)
            QTimer::singleShot(0, &app, &QCoreApplication::quit);
    });
    window.show();
    window.requestActivate();
    return app.exec();
}
