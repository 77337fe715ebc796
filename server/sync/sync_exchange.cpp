// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/sync_exchange.h"

#include "http/api_error.h"
#include "records/record_checks.h"
#include "records/record_json.h"
#include "storage/server_storage.h"
#include "time/clock.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// The furthest an incoming updatedAt may lie past the server clock, in microseconds: 24 × 3600 ×
// 1000 × 1000 = 86,400,000,000, which is one day.
constexpr qint64 kMaxFutureUs = 24LL * 3600 * 1000 * 1000;

// The four kinds in their wire order, with the name each is stored under.
struct Kind {
    const char *listName;
    const char *storedName;
};
// Order matters: exchange reads the push and writes the answer in this order, and accepted looks
// up a rejected record's list name here by its storedName.
constexpr Kind kKinds[] = {{"wallets", "wallet"}, {"transactions", "transaction"}, {"budgets", "budget"}, {"goals", "goal"}};

// Wallets and transactions add no amount rule here; the overloads exist so check can call
// amountProblem for every record type.
std::optional<QString> amountProblem(const Wallet &) { return std::nullopt; }
std::optional<QString> amountProblem(const Transaction &) { return std::nullopt; } // checked with the record
// A deleted budget skips the limit rule, so a tombstone carrying a zero limit still passes.
std::optional<QString> amountProblem(const Budget &b)
{
    if (!b.deleted && b.monthlyLimitMinor <= 0)
        return QStringLiteral("\"monthlyLimitMinor\" must be above 0");
    return std::nullopt;
}
std::optional<QString> amountProblem(const Goal &g)
{
    if (!g.deleted && g.targetMinor <= 0)
        return QStringLiteral("\"targetMinor\" must be above 0");
    return std::nullopt;
}

// For a wallet the owning wallet is itself, which accepted counts as owned by the pushing account.
QString walletOf(const Wallet &w) { return w.id; }
QString walletOf(const Transaction &t) { return t.walletId; }
QString walletOf(const Budget &b) { return b.walletId; }
QString walletOf(const Goal &g) { return g.walletId; }

// A record that passed the reader and the checks, waiting for the wallet ownership check.
struct Candidate {
    StoredRecord record;
    // Position in the pushed list, kept so a later ownership rejection can still point at the
    // item.
    int index = 0;
};

class PushReader
{
public:
    // Only a reference to body is kept, so the body must outlive the reader; exchange uses it
    // within the same call.
    PushReader(const QJsonObject &body, Instant now) : m_body(body), m_now(now) {}

    template<typename Record>
    void read(const Kind &kind)
    {
        const QJsonValue list = m_body.value(QLatin1String(kind.listName));
        // A missing or null list means nothing of that kind was pushed, not an error.
        if (list.isUndefined() || list.isNull())
            return;
        // A non-list value fails the whole request, while bad items inside a list only end up in
        // the rejected answer.
        if (!list.isArray())
            throw ApiErrors::invalidRequest(
                QStringLiteral("\"%1\" must be a list of records.").arg(QLatin1String(kind.listName)));
        const QJsonArray items = list.toArray();
        for (int i = 0; i < items.size(); ++i) {
            const QJsonValue item = items.at(i);
            // For a non-object item toObject gives an empty object, so id is empty and reject
            // reports it as null.
            const QString id = item.toObject().value(QLatin1String("id")).toString();
            if (!item.isObject()) {
                reject(kind, i, id, QStringLiteral("not an object"));
                continue;
            }
            try {
                // fromObject can throw RecordError, which the catch below turns into a per-item
                // rejection instead of failing the push.
                const Record r = RecordJson::fromObject<Record>(item.toObject());
                if (auto problem = check(r)) {
                    reject(kind, i, id, *problem);
                    continue;
                }
                Candidate c;
                c.index = i;
                c.record.kind = QLatin1String(kind.storedName);
                // Budget exposes its id through a method, the other record types through a field.
                if constexpr (std::is_same_v<Record, Budget>)
                    c.record.recordId = r.id();
                else
                    c.record.recordId = r.id;
                // check has already rejected records without updatedAt, so the optional holds a
                // value here.
                c.record.updatedUs = r.updatedAt->microseconds();
                c.record.deleted = r.deleted;
                c.record.walletId = walletOf(r);
                c.record.body = RecordJson::toText(r);
                // The size limit is measured on the normalised text in UTF-8 bytes, not on the
                // JSON as pushed.
                if (c.record.body.toUtf8().size() > SyncExchange::kMaxRecordBytes) {
                    reject(kind, i, id, QStringLiteral("is larger than %1 bytes").arg(SyncExchange::kMaxRecordBytes));
                    continue;
                }
                m_candidates.append(std::move(c));
            } catch (const RecordError &e) {
                reject(kind, i, id, QString::fromStdString(e.what()));
            }
        }
    }

    // Drops the records that name a wallet held by another account and not by this one.
    QList<StoredRecord> accepted(ServerStorage &storage, qint64 accountId)
    {
        QSet<QString> own = storage.walletIdsOf(accountId);
        QSet<QString> named;
        // Wallets in the same push count as owned, so a new wallet and its transactions can arrive
        // together.
        for (const Candidate &c : std::as_const(m_candidates)) {
            if (c.record.kind == QLatin1String("wallet"))
                own.insert(c.record.recordId);
            else
                named.insert(c.record.walletId);
        }
        // Only wallet ids not already owned need a storage lookup; when none remain the query is
        // skipped.
        named.subtract(own);
        // A record is dropped only if its wallet is in this returned set; a wallet id absent from
        // it passes.
        const QSet<QString> foreign = named.isEmpty() ? QSet<QString>() : storage.walletIdsOfOthers(accountId, named);
        QList<StoredRecord> out;
        out.reserve(m_candidates.size());
        for (Candidate &c : m_candidates) {
            // Wallet records themselves are never dropped by this ownership check.
            if (c.record.kind != QLatin1String("wallet") && foreign.contains(c.record.walletId)) {
                // This always finds a match, since read set record.kind from a storedName in
                // kKinds.
                const Kind *kind = std::find_if(std::begin(kKinds), std::end(kKinds), [&](const Kind &k) {
                    return c.record.kind == QLatin1String(k.storedName);
                });
                reject(*kind, c.index, c.record.recordId, QStringLiteral("names a wallet of another account"));
                continue;
            }
            out.append(std::move(c.record));
        }
        return out;
    }

    [[nodiscard]] QJsonArray rejected() const
    {
        QJsonArray all = m_rejected;
        // The extra entry has null kind, index and id and counts the rejections beyond the cap,
        // e.g. with a cap of 100 and 130 bad items the answer lists 100 entries plus "and 30
        // more".
        if (m_unlisted > 0)
            all.append(QJsonObject{{QStringLiteral("kind"), QJsonValue()}, {QStringLiteral("index"), QJsonValue()},
                                   {QStringLiteral("id"), QJsonValue()},
                                   {QStringLiteral("reason"), QStringLiteral("and %1 more").arg(m_unlisted)}});
        return all;
    }

private:
    template<typename Record>
    std::optional<QString> check(const Record &r) const
    {
        // The order decides which reason is reported when several apply: general record rules
        // first, then amounts, then the timestamp.
        if (auto p = RecordChecks::problemWith(r))
            return p;
        if (auto p = amountProblem(r))
            return p;
        if (!r.updatedAt)
            return QStringLiteral("\"updatedAt\" is missing");
        // An updatedAt exactly one day ahead of now passes; one microsecond later is rejected.
        if (r.updatedAt->microseconds() > m_now.microseconds() + kMaxFutureUs)
            return QStringLiteral("\"updatedAt\" is more than a day in the future");
        return std::nullopt;
    }

    void reject(const Kind &kind, int index, const QString &id, const QString &reason)
    {
        // A push of many tiny bad items must not make a much larger answer.
        if (m_rejected.size() >= SyncExchange::kMaxRejectedListed) {
            ++m_unlisted;
            return;
        }
        m_rejected.append(QJsonObject{
            {QStringLiteral("kind"), QLatin1String(kind.listName)},
            {QStringLiteral("index"), index},
            {QStringLiteral("id"), id.isEmpty() ? QJsonValue() : QJsonValue(id)},
            {QStringLiteral("reason"), reason},
        });
    }

    const QJsonObject &m_body;
    Instant m_now;
    QList<Candidate> m_candidates;
    QJsonArray m_rejected;
    int m_unlisted = 0;
};

// The cursor travels as a decimal string such as "1234"; absent or null means 0, while a JSON
// number, a negative value or a non-numeric string throws invalidCursor.
qint64 cursorFrom(const QJsonValue &since)
{
    if (since.isNull() || since.isUndefined())
        return 0;
    bool ok = false;
    const qint64 value = since.toString().toLongLong(&ok);
    if (!since.isString() || !ok || value < 0)
        throw ApiErrors::invalidCursor();
    return value;
}

} // namespace

SyncExchange::SyncExchange(ServerStorage &storage, const Clock &clock) : m_storage(storage), m_clock(clock) {}

ApiResponse SyncExchange::exchange(const ApiCall &call)
{
    // The cursor is parsed before the push is read or applied, so a bad cursor fails the request
    // with nothing stored.
    const qint64 since = cursorFrom(call.body.value(QLatin1String("since")));
    PushReader push(call.body, m_clock.now());
    push.read<Wallet>(kKinds[0]);
    push.read<Transaction>(kKinds[1]);
    push.read<Budget>(kKinds[2]);
    push.read<Goal>(kKinds[3]);
    // The push is stored before changes are read, so the page can include the records just pushed;
    // the count applyPush returns is not used.
    m_storage.applyPush(call.accountId, push.accepted(m_storage, call.accountId));

    const RecordPage page = m_storage.changesSince(call.accountId, since, kPageSize);
    // The stored bodies are our own normalised JSON, so the answer is put together as text
    // instead of parsing and re-encoding up to a page of records.
    QByteArray out;
    // Only a capacity hint: about 320 bytes per record plus 256 for the surrounding frame.
    out.reserve(page.records.size() * 320 + 256);
    out += '{';
    // Every kind gets a list even when empty, each followed by a comma, so the comma before
    // "cursor" is always valid JSON.
    for (const Kind &kind : kKinds) {
        out += '"';
        out += kind.listName;
        out += "\":[";
        bool first = true;
        // The page is scanned once per kind, four passes in all, to group records by list.
        for (const StoredRecord &r : page.records) {
            if (r.kind != QLatin1String(kind.storedName))
                continue;
            if (!first)
                out += ',';
            first = false;
            out += r.body.toUtf8();
        }
        out += "],";
    }
    // The cursor is sent as a string, the only form cursorFrom accepts back.
    out += "\"cursor\":\"" + QByteArray::number(page.cursor) + "\",\"hasMore\":";
    out += page.hasMore ? "true" : "false";
    out += ",\"rejected\":" + QJsonDocument(push.rejected()).toJson(QJsonDocument::Compact) + '}';
    return {200, "application/json", out};
}
