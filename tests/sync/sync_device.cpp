// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync_device.h"

#include "await_task.h"

// Members are built in declaration order: store needs prefs and clock, client needs network, and
// sync needs client and the loaded store.
SyncDevice::SyncDevice(const QString &baseAddress, Instant now)
    : clock(now), store(FinanceStore::load(&prefs, &clock)), client(&network, baseAddress, {}), sync(client, *store)
{
}

void SyncDevice::signIn(const QJsonObject &session)
{
    client.setTokens(session.value(QLatin1String("accessToken")).toString(),
                     session.value(QLatin1String("refreshToken")).toString());
    sync.start();
    // start() runs the first sync at once; wait for it like the setting-up screen would.
    while (sync.busy())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void SyncDevice::syncNow()
{
    awaitTask(sync.syncNow());
}

QStringList SyncDevice::liveTransactionIds() const
{
    QStringList ids;
    for (const Transaction &t : store->storedTransactions()) {
        if (!t.deleted)
            ids.append(t.id);
    }
    ids.sort();
    return ids;
}
