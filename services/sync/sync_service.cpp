// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/sync_service.h"

#include "api/api_client.h"
#include "finance/finance_store.h"
#include "records/record_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>

#include <cstdio>

namespace {

// The request body of one page: "since", then on the first page the four pushed lists.
QByteArray requestBody(const std::optional<QString> &since, const FinanceStore::Push *push)
{
    JsonWriter w;
    w.beginObject();
    w.key(QLatin1String("since"));
    if (since)
        w.value(*since);
    else
        w.null();
    if (push) {
        w.key(QLatin1String("wallets"));
        w.raw(RecordJson::listToText(push->wallets));
        w.key(QLatin1String("transactions"));
        w.raw(RecordJson::listToText(push->transactions));
        w.key(QLatin1String("budgets"));
        w.raw(RecordJson::listToText(push->budgets));
        w.key(QLatin1String("goals"));
        w.raw(RecordJson::listToText(push->goals));
    }
    w.endObject();
    return w.text().toUtf8();
}

// A response list read with the record's own reader; a member that is missing or not a list
// counts as empty, an element that is not a readable record fails the cycle.
template<typename Record>
QList<Record> pulled(const QJsonObject &page, const char *name)
{
    QList<Record> out;
    const QJsonValue list = page.value(QLatin1String(name));
    if (!list.isArray())
        return out;
    const QJsonArray items = list.toArray();
    for (qsizetype i = 0; i < items.size(); ++i) {
        const std::string where = std::string(name) + "[" + std::to_string(i) + "]";
        if (!items.at(i).isObject())
            throw RecordError(where + " is not an object");
        try {
            out.append(RecordJson::fromObject<Record>(items.at(i).toObject()));
        } catch (const RecordError &e) {
            throw RecordError(where + ": " + e.what());
        }
    }
    return out;
}

} // namespace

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
    bool first = true;
    bool more = true;
    while (more && m_running) {
        std::optional<FinanceStore::Push> push;
        if (first)
            push = m_store.buildPush();
        const QByteArray body = requestBody(m_store.syncCursor(), push ? &*push : nullptr);
        const QJsonObject page = co_await m_client.postJson(path, body, true);
        if (!self)
            co_return;
        if (push)
            m_store.markPushed(push->stamp);
        first = false;
        const QList<Wallet> wallets = pulled<Wallet>(page, "wallets");
        const QList<Transaction> transactions = pulled<Transaction>(page, "transactions");
        const QList<Budget> budgets = pulled<Budget>(page, "budgets");
        const QList<Goal> goals = pulled<Goal>(page, "goals");
        const QJsonValue cursor = page.value(QLatin1String("cursor"));
        m_store.applyPull(wallets, transactions, budgets, goals,
                          cursor.isString() ? std::optional<QString>(cursor.toString()) : std::nullopt);
        const QJsonArray rejected = page.value(QLatin1String("rejected")).toArray();
        if (!rejected.isEmpty()) {
            const QByteArray line = "Sync: server rejected " + QByteArray::number(rejected.size()) + " item(s): "
                + QJsonDocument(rejected).toJson(QJsonDocument::Compact) + "\n";
            std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
        }
        more = page.value(QLatin1String("hasMore")) == QJsonValue(true);
    }
    const bool anyWallet = std::any_of(m_store.storedWallets().cbegin(), m_store.storedWallets().cend(),
                                       [](const Wallet &w) { return !w.deleted; });
    if (!anyWallet && m_running) {
        m_store.addWallet(QStringLiteral("INR"), QStringLiteral("Personal"));
        m_again = true;
    }
}
