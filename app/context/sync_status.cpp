// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync_status.h"

#include "sync/sync_service.h"

SyncStatus::SyncStatus(SyncService *sync, QObject *parent) : QObject(parent), m_sync(sync)
{
    // Every change of the service is passed on as one changed(), which refreshes all six
    // properties together.
    connect(sync, &SyncService::changed, this, &SyncStatus::changed);
}

SyncStatus::Badge SyncStatus::badgeFor(SyncState state, const std::optional<QString> &lastError)
{
    switch (state) {
    case SyncState::idle:
        return {QStringLiteral("Synced"), QStringLiteral("cloud_done"),
                QStringLiteral("All changes saved. Tap to sync now."), true};
    case SyncState::syncing:
        // The empty icon lets a spinner take its place; not tappable, since syncNow() does nothing
        // while syncing.
        return {QStringLiteral("Syncing"), QString(), QStringLiteral("Syncing…"), false};
    case SyncState::offline:
        return {QStringLiteral("Offline"), QStringLiteral("cloud_off"),
                QStringLiteral("Offline. Changes are saved on this device and will sync later. Tap to retry."), true};
    case SyncState::error:
        // The error case goes on to the code below, which is also reached by any value outside the
        // listed states.
        break;
    }
    // An absent or empty last error shows the generic tip instead.
    const QString tip = lastError && !lastError->isEmpty() ? *lastError : QStringLiteral("Sync problem. Tap to retry.");
    return {QStringLiteral("Retry"), QStringLiteral("sync_problem"), tip, true};
}

SyncStatus::State SyncStatus::state() const
{
    // A plain cast that relies on State listing the same order as SyncState.
    return static_cast<State>(m_sync->state());
}

QString SyncStatus::lastError() const
{
    return m_sync->lastError().value_or(QString());
}

SyncStatus::Badge SyncStatus::badge() const
{
    return badgeFor(m_sync->state(), m_sync->lastError());
}

void SyncStatus::syncNow()
{
    if (m_sync->state() == SyncState::syncing)
        return;
    // The returned task finishes on its own; nothing waits for it here.
    auto task = m_sync->syncNow();
    Q_UNUSED(task);
}
