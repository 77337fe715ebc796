// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sync/sync_state.h"
#include "time/instant.h"

#include <QObject>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <optional>

class ApiClient;
class FinanceStore;

// Keeps the local ledger and the account's copy in step while a user is signed in: pushes
// local changes a moment after they are made and pulls the service's changes on the same
// request, one cycle at a time.
class SyncService : public QObject
{
    Q_OBJECT

public:
    static constexpr int kDebounceMs = 2000;
    static constexpr int kPeriodMs = 120000;

    SyncService(ApiClient &client, FinanceStore &store, QObject *parent = nullptr);
    ~SyncService() override;

    void start();
    void stop();
    // Asks for a sync a short while after the last of a burst of changes.
    void schedule();
    // Runs cycles until no more were asked for; never throws.
    QCoro::Task<void> syncNow();

    [[nodiscard]] SyncState state() const { return m_state; }
    [[nodiscard]] const std::optional<QString> &lastError() const { return m_lastError; }
    [[nodiscard]] const std::optional<Instant> &lastSyncAt() const { return m_lastSyncAt; }
    [[nodiscard]] bool running() const { return m_running; }
    [[nodiscard]] bool busy() const { return m_busy; }

    // For tests that cannot wait minutes.
    void setIntervals(int debounceMs, int periodMs);

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<void> cycle();

    ApiClient &m_client;
    FinanceStore &m_store;
    SyncState m_state = SyncState::idle;
    std::optional<QString> m_lastError;
    std::optional<Instant> m_lastSyncAt;
    bool m_running = false;
    bool m_busy = false;
    bool m_again = false;
    QTimer m_debounce;
    QTimer m_periodic;
};
