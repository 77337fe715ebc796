// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_controller.h"

#include "account/auth_store.h"
#include "api/api_exception.h"
#include "app_services/app_services.h"
#include "context/app_context.h"
#include "finance/finance_store.h"
#include "sync/sync_service.h"

#include <QLocale>
#include <QQmlEngine>

SettingsController::SettingsController(QObject *parent) : QObject(parent) {}

void SettingsController::componentComplete()
{
    // Without a context no signal is connected, and every property keeps its fallback.
    m_context = AppContext::of(qmlEngine(this));
    if (!m_context)
        return;
    AppServices &services = m_context->services();
    // Changes in the store and in sync both re-emit changed, so every property that has changed as
    // its NOTIFY is read again.
    connect(&services.store(), &FinanceStore::changed, this, &SettingsController::changed);
    connect(&services.sync(), &SyncService::changed, this, &SettingsController::changed);
    Q_EMIT changed();
    // The probe runs on its own; its task is discarded, and until it answers biometricsAvailable
    // stays false.
    auto probing = probeBiometrics();
    Q_UNUSED(probing);
}

QCoro::Task<> SettingsController::probeBiometrics()
{
    // The guard is taken before the await, because the controller may be destroyed while the
    // device is queried.
    const QPointer<SettingsController> self(this);
    const bool available = co_await m_context->services().auth().biometricsAvailable();
    // m_context is dereferenced before the await; componentComplete only calls this once the
    // context is set.
    if (!self || available == m_biometricsAvailable)
        co_return;
    m_biometricsAvailable = available;
    Q_EMIT biometricsAvailableChanged();
}

void SettingsController::setAppLock(bool on)
{
    if (!m_context)
        return;
    AuthStore &auth = m_context->services().auth();
    // Asking for the state the session already has sends no request and shows no toast.
    if (on == auth.appLockEnabled())
        return;
    runShowingFailure(on ? auth.enableAppLock() : auth.disableAppLock());
}

void SettingsController::disableBiometric()
{
    if (m_context)
        runShowingFailure(m_context->services().auth().disableBiometric());
}

void SettingsController::runShowingFailure(QCoro::Task<> call)
{
    // The coroutine keeps a guarded pointer to the controller. A failure shows a toast only if the
    // controller and its context still exist after the await.
    [](QPointer<SettingsController> self, QCoro::Task<> call) -> QCoro::Task<> {
        try {
            co_await std::move(call);
        } catch (const ApiException &e) {
            if (self && self->m_context)
                self->m_context->toasts()->show(e.message(), ToastCenter::Error);
        }
    }(this, std::move(call));
}

SettingsController::SyncCard SettingsController::syncCardFor(SyncState state, const QString &lastSyncLocal,
                                                             const std::optional<QString> &lastError)
{
    // An empty time gives "Waiting for the first sync."; "9:05 PM" gives "Last synced 9:05 PM".
    const QString lastSynced = lastSyncLocal.isEmpty() ? QStringLiteral("Waiting for the first sync.")
                                                       : QStringLiteral("Last synced ") + lastSyncLocal;
    switch (state) {
    case SyncState::idle:
        return {QStringLiteral("cloud_done"), Income, QStringLiteral("Synced to your account"), lastSynced};
    case SyncState::syncing:
        return {QStringLiteral("sync"), Primary, QStringLiteral("Syncing…"), lastSynced};
    case SyncState::offline:
        // The offline card ignores the last sync time.
        return {QStringLiteral("cloud_off"), Warning, QStringLiteral("Offline"),
                QStringLiteral("Changes are saved on this device and will sync when you’re back online.")};
    case SyncState::error:
        // Error, and any value outside the listed states, falls through to the problem card below.
        break;
    }
    return {QStringLiteral("sync_problem"), Expense, QStringLiteral("Sync problem"),
            lastError && !lastError->isEmpty() ? *lastError : QStringLiteral("Something went wrong.")};
}

SettingsController::SyncCard SettingsController::card() const
{
    // Without a context the idle card is shown with the no-sync-yet detail.
    if (!m_context)
        return syncCardFor(SyncState::idle, {}, std::nullopt);
    const SyncService &sync = m_context->services().sync();
    QString time;
    if (sync.lastSyncAt())
        time = QLocale(QLocale::English, QLocale::UnitedStates).toString(sync.lastSyncAt()->toUtc().toLocalTime().time(), QStringLiteral("h:mm AP"));
    return syncCardFor(sync.state(), time, sync.lastError());
}

int SettingsController::themeMode() const
{
    // ThemeMode is exposed to QML as its integer value; 0 is used without a context.
    return m_context ? static_cast<int>(m_context->services().store().themeMode()) : 0;
}

void SettingsController::setThemeMode(int mode)
{
    // Values outside 0 to 2, and the current mode, are ignored, so the store is only written on a
    // real change.
    if (!m_context || mode < 0 || mode > 2 || mode == themeMode())
        return;
    m_context->services().store().setThemeMode(static_cast<ThemeMode>(mode));
}

bool SettingsController::syncing() const
{
    return m_context && m_context->services().sync().state() == SyncState::syncing;
}

void SettingsController::signOut(bool force)
{
    // m_busy blocks a second sign-out while one is still running.
    if (!m_context || m_busy)
        return;
    m_busy = true;
    // Busy is part of the changed properties, so changed is emitted for QML to see it.
    Q_EMIT changed();
    // AppServices is passed by reference, not copied, so it must outlive the sign-out. Only the
    // controller is guarded.
    [](QPointer<SettingsController> self, AppServices &services, bool force) -> QCoro::Task<> {
        bool done = false;
        QString failure;
        try {
            done = co_await services.signOut(force);
        } catch (const ApiException &e) {
            failure = e.message();
        }
        if (!self)
            co_return;
        // On failure busy is cleared and the message is toasted; neither signedOut nor refused is
        // emitted.
        if (!failure.isEmpty()) {
            self->m_busy = false;
            Q_EMIT self->changed();
            if (self->m_context)
                self->m_context->toasts()->show(failure, ToastCenter::Error);
            co_return;
        }
        self->m_busy = false;
        Q_EMIT self->changed();
        // A false result without an exception means the sign-out was refused, for example while
        // unsynced changes remain and `force` is off.
        if (done)
            Q_EMIT self->signedOut();
        else
            Q_EMIT self->refused();
    }(this, m_context->services(), force);
}
