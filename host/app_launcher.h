// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "host_window.h"
#include "startup/kovani_app.h"
#include "startup/ledger_opening.h"

#include <QObject>
#include <QPointer>

#include <memory>

class SingleInstance;
class SplashItem;

// Brings the program up in the order the user sees it: the window appears (with the product
// mark) while the ledger is read on another thread, then the app library takes the ledger,
// reads the session and takes over the window. Also serves the self-test and start-up measurements, which end the
// program once the app's first screen has been drawn.
class AppLauncher : public QObject
{
    Q_OBJECT

public:
    // `instance` may be null (self-test); otherwise links it hears go to the app.
    AppLauncher(KovaniApp::Options options, SingleInstance *instance);
    ~AppLauncher() override;

    void launch();
    // What the process should end with once the event loop has returned.
    [[nodiscard]] int exitCode(int loopCode) const;

private:
    // Once the first frame is out and the ledger is open.
    void startWhenReady();
    void startApp();
    void frameDrawn();
    void forward();

    KovaniApp::Options m_options;
    SingleInstance *m_instance;
    HostWindow m_window;
    QPointer<SplashItem> m_splash;
    std::unique_ptr<LedgerOpening> m_opening; // none for the self-test
    std::unique_ptr<QQmlEngine> m_engine; // prepared while the ledger opens, until the app takes it
    std::unique_ptr<KovaniApp> m_logic;
    bool m_report = false;
    bool m_framed = false;
    bool m_done = false;
    int m_failure = 0;
};
