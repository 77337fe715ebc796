// SPDX-License-Identifier: GPL-3.0-or-later
#include "host_arguments.h"
#include "host_window.h"
#include "single_instance.h"
#include "windows_host.h"
#include "startup/app_context.h"
#include "startup/kovani_app.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTextStream>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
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

    // A second start passes its kovani:// links to the running program and ends.
    std::unique_ptr<SingleInstance> instance;
    if (!options.selfTest) {
        instance = std::make_unique<SingleInstance>(options.dataFolder);
        if (instance->handOffOrListen(SingleInstance::linksIn(arguments)))
            return 0;
    }

    HostWindow window;
    std::unique_ptr<KovaniApp> logic = KovaniApp::start(window, options, &error);
    if (!logic) {
        err << "kovani: " << error << Qt::endl;
        return 1;
    }
    WindowsHost::styleWindow(window);
    if (instance) {
        QObject::connect(instance.get(), &SingleInstance::linkReceived, &app,
                         [&](const QString &link) { logic->context().receiveLink(link); });
        QObject::connect(instance.get(), &SingleInstance::activated, &window, [&window] {
            if (window.windowState() == Qt::WindowMinimized)
                window.showNormal();
            window.raise();
            window.requestActivate();
        });
    }

    // The self-test ends at the first frame. Start-up measurements (KOVANI_REPORT_FIRST_FRAME)
    // print the wall-clock moments of the first frame and of the first frame that shows more
    // than the spinner (the stored session has been read), then end.
    const bool report = qEnvironmentVariableIsSet("KOVANI_REPORT_FIRST_FRAME");
    QTextStream out(stdout);
    bool readySeen = false;
    const auto frameDrawn = [&] {
        if (!report || readySeen || !logic->isSessionKnown())
            return;
        readySeen = true;
        out << "ready-frame-epoch-ms " << QDateTime::currentMSecsSinceEpoch() << Qt::endl;
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    };
    QObject::connect(&window, &HostWindow::firstFrame, &app, [&] {
        if (report)
            out << "first-frame-epoch-ms " << QDateTime::currentMSecsSinceEpoch() << Qt::endl;
        if (options.selfTest)
            QTimer::singleShot(0, &app, &QCoreApplication::quit);
    });
    QObject::connect(&window, &QQuickWindow::frameSwapped, &app, frameDrawn, Qt::QueuedConnection);
    QObject::connect(logic.get(), &KovaniApp::sessionKnown, &window, &QQuickWindow::update);
    if (options.selfTest) {
        // A root view that never draws is a failure too.
        QTimer::singleShot(30000, &app, [] { QCoreApplication::exit(2); });
    }
    window.show();
    window.requestActivate();
    const int code = app.exec();
    if (options.selfTest && logic->qmlWarnings() > 0) {
        err << "kovani: the root view raised " << logic->qmlWarnings() << " warnings" << Qt::endl;
        return 3;
    }
    return code;
}
