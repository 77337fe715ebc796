// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "account/auth_store.h"
#include "api/api_client.h"
#include "app_services/app_services.h"
#include "context/app_context.h"
#include "fake_biometrics.h"
#include "fake_notifier.h"
#include "finance/finance_store.h"
#include "persistence/memory_preference_store.h"
#include "reminders/reminders.h"
#include "security/app_lock_gate.h"
#include "security/memory_secret_store.h"
#include "sync/sync_service.h"
#include "theme/app_theme.h"
#include "time/clock.h"

#include <QNetworkAccessManager>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QVariantMap>

#include <memory>

class QQuickItem;

// One window of the app on the offscreen platform with the software renderer, over services
// built for the test: an in-memory ledger and vault, scripted biometrics, and an account service
// address that is either unreachable (the default) or a test server's.
class UiRig
{
public:
    explicit UiRig(QSize size = {1240, 820}, const QString &apiBase = QStringLiteral("http://127.0.0.1:9/api/v1"));
    ~UiRig();

    // A QML file of the app module by its path in the module ("features/auth/LoginPage.qml"),
    // filling the window on its own. Fails the test (and yields null) when it does not load.
    QQuickItem *load(const QString &path, const QVariantMap &properties = {});
    // The same for any QML file, such as a test's own fixture that imports Kovani.
    QQuickItem *loadUrl(const QUrl &url, const QVariantMap &properties = {});
    // The whole root view: title bar, the gate and its pages.
    QQuickItem *loadMain();
    // Pushes a page above the gate of the root view (loadMain first).
    QQuickItem *push(const QString &path, const QVariantMap &properties = {});

    void setDark(bool dark);
    void resize(QSize size);
    // Lets bindings, layouts and timers of `ms` run, then renders a frame.
    void settle(int ms = 30);

    // Renders the window into <build>/ui-shots/<name>.png and yields the image.
    QImage shot(const QString &name);
    // Writes <name>-light.png and <name>-dark.png, and leaves the light theme on.
    void shotThemes(const QString &name);

    // The text of every visible item that shows text (labels, buttons, fields).
    [[nodiscard]] QStringList visibleTexts() const;
    [[nodiscard]] bool showsText(const QString &text) const;
    // The first visible item whose text is exactly `text`, or null.
    [[nodiscard]] QQuickItem *findText(const QString &text) const;
    // The first visible item with this objectName, or null.
    [[nodiscard]] QQuickItem *find(const QString &objectName) const;
    // Any object with this objectName under the window, visible or not, items or not (a popup,
    // a view model), or null.
    [[nodiscard]] QObject *findObject(const QString &objectName) const;
    // A singleton of the app module by name ("Nav"), including those written in QML.
    QObject *singleton(const QString &name);
    // Scrolls every list or page around the item so that it lies inside the window.
    void reveal(QQuickItem *item);
    // Reveals the item, then clicks its centre.
    void click(QQuickItem *item);
    void clickText(const QString &text);
    // Focuses the field and types `text` as key presses.
    void type(QQuickItem *field, const QString &text);

    // Registers and verifies `email` through the session, so the app is signed in.
    void signIn(const QString &email, const QString &password = QStringLiteral("password1"));

    FixedClock clock;
    MemoryPreferenceStore prefs;
    std::unique_ptr<FinanceStore> store;
    QNetworkAccessManager network;
    std::unique_ptr<ApiClient> client;
    MemorySecretStore vault;
    FakeBiometrics biometrics;
    std::unique_ptr<AuthStore> auth;
    std::unique_ptr<SyncService> sync;
    std::unique_ptr<AppServices> services;
    std::unique_ptr<AppLockGate> lock;
    FakeNotifier notifier;
    std::unique_ptr<Reminders> reminders;
    AppTheme theme;
    std::unique_ptr<AppContext> context;
    std::unique_ptr<QQmlEngine> engine;
    QQuickWindow window;

private:
    QQuickItem *adopt(QObject *object);
    QQuickItem *m_root = nullptr;
};
