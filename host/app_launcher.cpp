// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_launcher.h"

#include "context/app_context.h"
#include "single_instance.h"
#include "splash_item.h"
#include "startup/window_setup.h"
#include "windows_host.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QQmlEngine>
#include <QTextStream>
#include <QTimer>

#include <cstdio>

namespace {

void printMoment(const char *what)
{
    QTextStream out(stdout);
    out << what << ' ' << QDateTime::currentMSecsSinceEpoch() << Qt::endl;
}

} // namespace

AppLauncher::AppLauncher(KovaniApp::Options options, SingleInstance *instance)
    : m_options(std::move(options)), m_instance(instance),
      m_report(qEnvironmentVariableIsSet("KOVANI_REPORT_FIRST_FRAME"))
{
}

AppLauncher::~AppLauncher()
{
    // The app's view goes before the window it is drawn in.
    m_logic.reset();
    m_opening.reset();
}

void AppLauncher::launch()
{
    // Reading the ledger takes the longest; it starts first, beside the window's own start.
    if (!m_options.selfTest) {
        m_opening = std::make_unique<LedgerOpening>(m_options.dataFolder);
        connect(m_opening.get(), &LedgerOpening::opened, this, &AppLauncher::startWhenReady);
    }
    WindowSetup::apply(m_window);
    m_splash = new SplashItem(m_window.contentItem());
    m_splash->setSize(m_window.size());
    connect(&m_window, &HostWindow::firstFrame, this, [this] {
        if (m_report)
            printMoment("first-frame-epoch-ms");
        // Let the frame reach the screen before the app takes over the window.
        QTimer::singleShot(0, this, [this] {
            m_framed = true;
            // The screens' types load while the ledger is still opening.
            if (m_opening && !m_opening->isOpened())
                m_engine = KovaniApp::prepareEngine();
            startWhenReady();
        });
    });
    connect(&m_window, &QQuickWindow::frameSwapped, this, &AppLauncher::frameDrawn, Qt::QueuedConnection);
    if (m_options.selfTest) {
        // A root view that never draws is a failure too.
        QTimer::singleShot(30000, this, [] { QCoreApplication::exit(2); });
    }
    m_window.show();
    m_window.requestActivate();
    WindowsHost::styleWindow(m_window);
}

void AppLauncher::startWhenReady()
{
    if (!m_framed || m_logic || m_failure || (m_opening && !m_opening->isOpened()))
        return;
    startApp();
}

void AppLauncher::startApp()
{
    QString error;
    m_logic = KovaniApp::start(m_window, m_options, m_opening.get(), std::move(m_engine), &error);
    if (!m_logic) {
        QTextStream err(stderr);
        err << "kovani: " << error << Qt::endl;
        m_failure = 1;
        QCoreApplication::exit(1);
        return;
    }
    delete m_splash;
    connect(m_logic.get(), &KovaniApp::sessionKnown, &m_window, &QQuickWindow::update);
    if (m_instance) {
        connect(m_instance, &SingleInstance::linkReceived, this,
                [this](const QString &link) { m_logic->context().receiveLink(link); });
        connect(m_instance, &SingleInstance::activated, this, &AppLauncher::forward);
    }
    m_window.update();
}

void AppLauncher::frameDrawn()
{
    if (m_done || !m_logic || !(m_options.selfTest || m_report))
        return;
    // Measurements wait for the screen the user came for; the self-test for the root view.
    if (m_report && !m_logic->isSessionKnown())
        return;
    m_done = true;
    if (m_report)
        printMoment("ready-frame-epoch-ms");
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

void AppLauncher::forward()
{
    if (m_window.windowState() == Qt::WindowMinimized)
        m_window.showNormal();
    m_window.raise();
    m_window.requestActivate();
}

int AppLauncher::exitCode(int loopCode) const
{
    if (m_failure)
        return m_failure;
    if (m_options.selfTest && m_logic && m_logic->qmlWarnings() > 0) {
        QTextStream err(stderr);
        err << "kovani: the root view raised " << m_logic->qmlWarnings() << " warnings" << Qt::endl;
        return 3;
    }
    return loopCode;
}
