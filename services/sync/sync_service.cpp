// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/sync_service.h"

#include "api/api_client.h"
#include "finance/finance_store.h"
#include "sync/push_pages.h"
#include "sync/sync_page.h"

#include <QPointer>

#include <cstdio>

SyncService::SyncService(ApiClient &client, FinanceStore &store, QObject *parent)
    : QObject(parent), m_client(client), m_store(store)
{
    m_debounce.setSingleShot(true);
    m_debounce.setInterval(kDebounceMs);
    m_periodic.setInterval(kPeriodMs);
    connect(&m_debounce, &QTimer::timeout, this, [this] { syncNow(); });
    connect(&m_periodic, &QTimer::timeout, this, [this] { syncNow(); });
}

SyncService::~SyncService()
{
    m_debounce.stop();
    m_periodic.stop();
    m_store.setOnLocalChange({});
}

void SyncService::setIntervals(int debounceMs, int periodMs)
{
    m_debounce.setInterval(debounceMs);
    m_periodic.setInterval(periodMs);
}

void SyncService::start()
{
    m_running = true;
    m_store.setOnLocalChange([this] { schedule(); });
    m_periodic.start();
    syncNow();
}

void SyncService::stop()
{
    m_running = false;
    m_store.setOnLocalChange({});
    m_debounce.stop();
    m_periodic.stop();
    m_state = SyncState::idle;
    m_lastError.reset();
    m_lastSyncAt.reset();
    Q_EMIT changed();
}

void SyncService::schedule()
{
    if (!m_running)
        return;
    m_debounce.start();
}

QCoro::Task<void> SyncService::syncNow()
{
    if (!m_running)
        co_return;
    if (m_busy) {
        m_again = true;
        co_return;
    }
    QPointer<SyncService> self(this);
    m_busy = true;
    m_state = SyncState::syncing;
    Q_EMIT changed();
    try {
        do {
            m_again = false;
            co_await cycle();
            if (!self)
                co_return;
        } while (m_again && m_running);
        m_state = SyncState::idle;
        m_lastError.reset();
        m_lastSyncAt = m_store.clock().now();
    } catch (const ApiException &e) {
        if (!self)
            co_return;
        m_state = e.isOffline() ? SyncState::offline : SyncState::error;
        m_lastError = e.message();
    } catch (const std::exception &e) {
        if (!self)
            co_return;
        m_state = SyncState::error;
        m_lastError = QStringLiteral("Sync failed: ") + QString::fromUtf8(e.what());
    }
    m_busy = false;
    Q_EMIT changed();
}

QCoro::Task<void> SyncService::cycle()
{
    QPointer<SyncService> self(this);
    const QString path = QStringLiteral("/sync");
    // Everything changed since the last acknowledged push goes out a page per request (as
    // much as the service takes at once), each with the cursor of what was pulled so far.
    // The push counts as taken only when its last page is: a cycle that fails halfway sends
    // it all again next time, which the service takes calmly (a record it already has at
    // that stamp changes nothing), and no record counts as pushed that the service lacks.
    const FinanceStore::Push push = m_store.buildPush();
    const QList<PushPage> pages = PushPages::split(push);
    qsizetype sent = 0;
    bool more = true;
    while ((sent < pages.size() || more) && m_running) {
        const PushPage *page = sent < pages.size() ? &pages.at(sent) : nullptr;
        const QByteArray body = PushPages::requestBody(m_store.syncCursor(), page);
        const QByteArray answer = co_await m_client.postJsonForText(path, body, true);
        if (!self)
            co_return;
        if (page && ++sent == pages.size())
            m_store.markPushed(push.stamp);
        const SyncPage pulled = SyncPage::fromJsonText(answer);
        m_store.applyPull(pulled.wallets, pulled.transactions, pulled.budgets, pulled.goals, pulled.cursor);
        if (pulled.rejectedCount > 0) {
            const QByteArray line = "Sync: server rejected " + QByteArray::number(pulled.rejectedCount) + " item(s): "
                + pulled.rejected + "\n";
            std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
        }
        more = pulled.hasMore;
    }
    const bool anyWallet = std::any_of(m_store.storedWallets().cbegin(), m_store.storedWallets().cend(),
                                       [](const Wallet &w) { return !w.deleted; });
    if (!anyWallet && m_running) {
        m_store.addWallet(QStringLiteral("INR"), QStringLiteral("Personal"));
        m_again = true;
    }
}
