// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ledger_document.h"

#include "records/record_checks.h"
#include "records/record_error.h"
#include "records/record_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace {

QJsonDocument parse(const QString &text)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        throw RecordError("not valid JSON: " + error.errorString().toStdString() + " at offset "
                          + std::to_string(error.offset));
    return doc;
}

template<typename Record>
QString idOf(const Record &r)
{
    if constexpr (std::is_same_v<Record, Budget>)
        return r.id();
    else
        return r.id;
}

// Reads one list of records and checks each; `name` prefixes every error.
template<typename Record>
QList<Record> readList(const QJsonValue &value, const std::string &name)
{
    if (value.isUndefined() || value.isNull())
        return {};
    if (!value.isArray())
        throw RecordError(name + " is not a list");
    const QJsonArray array = value.toArray();
    QList<Record> out;
    out.reserve(array.size());
    QSet<QString> seen;
    for (qsizetype i = 0; i < array.size(); ++i) {
        const std::string where = name + "[" + std::to_string(i) + "]: ";
        if (!array.at(i).isObject())
            throw RecordError(where + "not an object");
        Record r;
        try {
            r = Record::fromJson(array.at(i).toObject());
        } catch (const RecordError &e) {
            throw RecordError(where + e.what());
        }
        if (const auto problem = RecordChecks::problemWith(r))
            throw RecordError(where + problem->toStdString());
        const QString id = idOf(r);
        if (seen.contains(id))
            throw RecordError(where + "id " + id.toStdString() + " appears twice");
        seen.insert(id);
        out.append(r);
    }
    return out;
}

} // namespace

QString LedgerDocument::toJsonText() const
{
    JsonWriter w;
    w.beginObject();
    w.key(QLatin1String("wallets"));
    w.raw(RecordJson::listToText(wallets));
    w.key(QLatin1String("transactions"));
    w.raw(RecordJson::listToText(transactions));
    w.key(QLatin1String("budgets"));
    w.raw(RecordJson::listToText(budgets));
    w.key(QLatin1String("goals"));
    w.raw(RecordJson::listToText(goals));
    w.key(QLatin1String("activeWallet"));
    if (activeWallet)
        w.value(*activeWallet);
    else
        w.null();
    w.endObject();
    return w.take();
}

LedgerDocument LedgerDocument::fromJsonText(const QString &text)
{
    const QJsonDocument doc = parse(text);
    if (!doc.isObject())
        throw RecordError("the backup is not a JSON object");
    const QJsonObject o = doc.object();
    LedgerDocument d;
    d.wallets = readList<Wallet>(o.value(QLatin1String("wallets")), "wallets");
    d.transactions = readList<Transaction>(o.value(QLatin1String("transactions")), "transactions");
    d.budgets = readList<Budget>(o.value(QLatin1String("budgets")), "budgets");
    d.goals = readList<Goal>(o.value(QLatin1String("goals")), "goals");

    // Live records must belong to a wallet of the backup.
    QSet<QString> walletIds;
    for (const Wallet &w : std::as_const(d.wallets))
        walletIds.insert(w.id);
    const auto checkOwner = [&](const auto &list, const std::string &name) {
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (!list.at(i).deleted && !walletIds.contains(list.at(i).walletId))
                throw RecordError(name + "[" + std::to_string(i) + "]: wallet "
                                  + list.at(i).walletId.toStdString() + " is not in the backup");
        }
    };
    checkOwner(d.transactions, "transactions");
    checkOwner(d.budgets, "budgets");
    checkOwner(d.goals, "goals");

    const QJsonValue active = o.value(QLatin1String("activeWallet"));
    if (active.isString())
        d.activeWallet = active.toString();
    else if (!active.isUndefined() && !active.isNull())
        throw RecordError("\"activeWallet\" is not a text");
    return d;
}

QList<Transaction> readTransactionArray(const QString &text)
{
    const QJsonDocument doc = parse(text);
    if (!doc.isArray())
        throw RecordError("the file is not a JSON array of transactions");
    return readList<Transaction>(QJsonValue(doc.array()), "transactions");
}
