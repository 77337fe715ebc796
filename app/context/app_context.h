// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "account_session.h"
#include "app_export.h"
#include "build_settings.h"
#include "controls/links.h"
#include "controls/toast_center.h"
#include "sync_status.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class AppLockGate;
class AppServices;
class AppTheme;
class DismissedSubscriptions;
class GlancePrefs;
class QQmlEngine;
class Receipts;
class Reminders;

// Everything a screen reaches through the `App` singleton: the services, the session, sync,
// the lock, the ledger's coarse state and clock, toasts, links and the build's settings.
// startup/ builds it and installs it into the engine; a screen finds it with of(). Owns the
// view-side adaptors; the services themselves belong to whoever built them and must outlive
// the context.
class KOVANI_APP_EXPORT AppContext : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the application")
    Q_PROPERTY(AccountSession *session READ session CONSTANT)
    Q_PROPERTY(SyncStatus *sync READ sync CONSTANT)
    Q_PROPERTY(QObject *lock READ lock CONSTANT)
    Q_PROPERTY(ToastCenter *toasts READ toasts CONSTANT)
    Q_PROPERTY(Links *links READ links CONSTANT)
    Q_PROPERTY(BuildSettings *build READ build CONSTANT)
    Q_PROPERTY(bool hasWallet READ hasWallet NOTIFY ledgerChanged)
    Q_PROPERTY(QStringList arguments READ arguments CONSTANT)

public:
    AppContext(AppServices &services, AppLockGate &lock, AppTheme &theme, QStringList arguments,
               QObject *parent = nullptr);
    ~AppContext() override;

    // Makes the context and theme the `App` and `Theme` singletons of `engine`.
    void installInto(QQmlEngine &engine);
    [[nodiscard]] static AppContext *of(QQmlEngine *engine);
    [[nodiscard]] static AppTheme *themeOf(QQmlEngine *engine);

    [[nodiscard]] AppServices &services() const { return m_services; }
    [[nodiscard]] AccountSession *session() const { return m_session; }
    [[nodiscard]] SyncStatus *sync() const { return m_sync; }
    [[nodiscard]] QObject *lock() const;
    [[nodiscard]] AppLockGate &lockGate() const { return m_lock; }
    [[nodiscard]] AppTheme &theme() const { return m_theme; }
    [[nodiscard]] ToastCenter *toasts() const { return m_toasts; }
    [[nodiscard]] Links *links() const { return m_links; }
    [[nodiscard]] BuildSettings *build() const { return m_build; }
    [[nodiscard]] bool hasWallet() const;
    [[nodiscard]] const QStringList &arguments() const { return m_arguments; }
    // The receipt photos; none when the data folder has no room for them (self-test, tests).
    [[nodiscard]] Receipts *receipts() const { return m_receipts; }
    void setReceipts(Receipts *receipts) { m_receipts = receipts; }
    // The subscriptions the user hid, one set for every screen that lists them (kept with the
    // ledger's preferences on this computer).
    [[nodiscard]] DismissedSubscriptions *dismissedSubscriptions() const { return m_dismissed; }
    // The dashboard's glance tiles the user hid (kept with the ledger's preferences).
    [[nodiscard]] GlancePrefs *glancePrefs() const { return m_glancePrefs; }
    // The daily reminder; none where the program keeps no settings (self-test, most tests).
    [[nodiscard]] Reminders *reminders() const { return m_reminders; }
    void setReminders(Reminders *reminders) { m_reminders = reminders; }

    // Local "now" by the ledger's clock, for what QML resolves against it (a period's dates).
    [[nodiscard]] Q_INVOKABLE QDateTime now() const;
    // The setting-up screen's forced sign-out; the outcome shows through the session.
    Q_INVOKABLE void signOut(bool force);
    // A kovani:// link handed over by a later start of the program.
    void receiveLink(const QString &link) { Q_EMIT linkReceived(link); }

Q_SIGNALS:
    void ledgerChanged();
    // The links the program was started with are in `arguments`; later ones arrive here.
    void linkReceived(const QString &link);

private:
    AppServices &m_services;
    AppLockGate &m_lock;
    AppTheme &m_theme;
    AccountSession *m_session;
    SyncStatus *m_sync;
    ToastCenter *m_toasts;
    Links *m_links;
    BuildSettings *m_build;
    QStringList m_arguments;
    Receipts *m_receipts = nullptr;
    DismissedSubscriptions *m_dismissed;
    GlancePrefs *m_glancePrefs;
    Reminders *m_reminders = nullptr;
};
