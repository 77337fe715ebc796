// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "api/api_client.h"
#include "finance/finance_store.h"
#include "persistence/memory_preference_store.h"
#include "sync/sync_service.h"
#include "time/clock.h"

#include <QJsonObject>
#include <QNetworkAccessManager>

#include <memory>

// One computer of a user: its own ledger, client and sync service, pointed at a server.
struct SyncDevice {
    SyncDevice(const QString &baseAddress, Instant now);

    // Takes the tokens of a session answer and starts syncing.
    void signIn(const QJsonObject &session);
    // Runs one sync to its end.
    void syncNow();
    [[nodiscard]] QStringList liveTransactionIds() const;

    FixedClock clock;
    MemoryPreferenceStore prefs;
    std::unique_ptr<FinanceStore> store;
    QNetworkAccessManager network;
    ApiClient client;
    SyncService sync;
};
