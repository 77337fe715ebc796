// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app_export.h"

#include <QObject>
#include <QPointer>
#include <QProcessEnvironment>
#include <QStringList>

#include <memory>

class AppContext;
class LedgerOpening;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;

// The running program: builds the ledger, the account session, sync and the lock once, puts the
// root view into the host's window and follows the window's comings and goings (sync and the
// lock on return, reminders after every change).
class KOVANI_APP_EXPORT KovaniApp : public QObject
{
    Q_OBJECT

public:
    struct Options
    {
        QStringList arguments;
        QString dataFolder;
        QString apiBase;
        // Everything in memory, nothing restored: loads the root view and nothing else.
        bool selfTest = false;
        // KOVANI_SESSION_STORE=file: the session lives in the data folder's session file.
        bool sessionFile = false;
    };

    // Reads the command line and the environment (KOVANI_DATA_DIR, KOVANI_API_BASE). Yields
    // false with `error` set when the account service address is refused.
    [[nodiscard]] static bool readOptions(const QStringList &arguments, const QProcessEnvironment &env,
                                          Options &options, QString *error);

    // An engine that loads the screens' QML types on its loader thread from now on. They need
    // nothing from the ledger, so the launcher starts this while the ledger opens and hands
    // the engine to start(), which then builds the view without waiting for them.
    [[nodiscard]] static std::unique_ptr<QQmlEngine> prepareEngine();

    // Null, with `error` set, when the data folder cannot be opened or the root view fails.
    // The ledger comes from `opened` when given (see LedgerOpening); else it is opened here.
    // The view is built on `prepared` when given (see prepareEngine()), else on a new engine.
    [[nodiscard]] static std::unique_ptr<KovaniApp> start(QQuickWindow &window, const Options &options,
                                                          LedgerOpening *opened, std::unique_ptr<QQmlEngine> prepared,
                                                          QString *error);
    ~KovaniApp() override;

    [[nodiscard]] AppContext &context() const;
    [[nodiscard]] QQmlEngine &engine() const;
    [[nodiscard]] QQuickItem *rootItem() const;
    // Whether the stored session has been read, so the gate shows more than a spinner.
    [[nodiscard]] bool isSessionKnown() const { return m_sessionKnown; }
    // How many warnings the screens have raised so far (binding errors, missing types...).
    [[nodiscard]] int qmlWarnings() const { return m_qmlWarnings; }

Q_SIGNALS:
    void sessionKnown();

private:
    struct Parts;
    explicit KovaniApp(std::unique_ptr<Parts> parts);
    bool loadRoot(QQuickWindow &window, std::unique_ptr<QQmlEngine> prepared, QString *error);
    void followWindow(QQuickWindow &window);
    void startSession();

    std::unique_ptr<Parts> m_parts;
    QPointer<QQuickItem> m_root;
    bool m_sessionKnown = false;
    int m_qmlWarnings = 0;
};
