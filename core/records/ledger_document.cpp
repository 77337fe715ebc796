// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ledger_document.h"

#include "records/record_checks.h"
#include "records/record_error.h"
#include "records/record_json.h"

#include <QSet>

namespace {

// Budgets expose their id through an id() method, while the other record types keep a plain id
// field; the compile-time branch lets one template collect ids from every list.
template<typename Record>
QString idOf(const Record &r)
{
    if constexpr (std::is_same_v<Record, Budget>)
        return r.id();
    else
        return r.id;
}

// Reads one list (null reads as empty) and checks each record; `name` prefixes every error.
template<typename Record>
QList<Record> readCheckedList(JsonReader &reader, const std::string &name)
{
    // A null list is still read as a value so the reader moves past it, and it counts as an empty
    // list rather than an error; the kind, raw text and escaped flag read out are thrown away.
    if (reader.peekKind() == FlatJsonObject::Kind::null) {
        FlatJsonObject::Kind kind;
        QStringView raw;
        bool escaped = false;
        reader.readValue(kind, raw, escaped);
        return {};
    }
    // Any kind other than null or array is refused here, before the array reader is entered.
    if (reader.peekKind() != FlatJsonObject::Kind::array)
        throw RecordError(name + " is not a list");
    // readArray already throws with the name and index for elements that cannot be read; the loop
    // below adds the soundness checks and the duplicate-id check for records that did parse.
    QList<Record> list = RecordJson::readArray<Record>(reader, name);
    QSet<QString> seen;
    for (qsizetype i = 0; i < list.size(); ++i) {
        // The prefix reads like "budgets[2]: ", the same index form readArray uses.
        const std::string where = name + "[" + std::to_string(i) + "]: ";
        if (const auto problem = RecordChecks::problemWith(list.at(i)))
            throw RecordError(where + problem->toStdString());
        // Ids are compared within this one list only, so equal ids in two different lists pass.
        const QString id = idOf(list.at(i));
        if (seen.contains(id))
            throw RecordError(where + "id " + id.toStdString() + " appears twice");
        seen.insert(id);
    }
    return list;
}

// Being noreturn lets callers use it where a throw would stand, with no return after it.
[[noreturn]] void invalid(const JsonReader &reader)
{
    throw RecordError("not valid JSON: " + reader.error().toStdString());
}

} // namespace

// Each list is turned into JSON array text by listToText and spliced in raw, and the keys always
// come in this order; an unset activeWallet is written as null.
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

// Keys may come in any order, and a list whose key is missing stays empty; a key that comes twice
// replaces the earlier list. The wallet-ownership check runs only after every key is read, because
// transactions may come before wallets in the text.
LedgerDocument LedgerDocument::fromJsonText(const QString &text)
{
    JsonReader reader(text);
    if (reader.peekKind() != FlatJsonObject::Kind::object)
        throw RecordError("the backup is not a JSON object");
    reader.beginObject();
    LedgerDocument d;
    QString key;
    // nextKey stops both at the end of the object and on a reader error, and failed() below tells
    // the two apart.
    while (reader.nextKey(key)) {
        if (key == QLatin1String("wallets")) {
            d.wallets = readCheckedList<Wallet>(reader, "wallets");
        } else if (key == QLatin1String("transactions")) {
            d.transactions = readCheckedList<Transaction>(reader, "transactions");
        } else if (key == QLatin1String("budgets")) {
            d.budgets = readCheckedList<Budget>(reader, "budgets");
        } else if (key == QLatin1String("goals")) {
            d.goals = readCheckedList<Goal>(reader, "goals");
        } else {
            // Keys other than the four lists are still read in full, so that the reader sits on
            // the next key; of these, only activeWallet is kept.
            FlatJsonObject::Member m;
            if (!reader.readValue(m.kind, m.raw, m.escaped))
                invalid(reader);
            // A string is taken as it is and null leaves activeWallet unset; any other kind
            // throws.
            if (key == QLatin1String("activeWallet")) {
                if (m.kind == FlatJsonObject::Kind::string)
                    d.activeWallet = FlatJsonObject::text(m);
                else if (m.kind != FlatJsonObject::Kind::null)
                    throw RecordError("\"activeWallet\" is not a text");
            }
        }
    }
    if (reader.failed())
        invalid(reader);
    // Anything after the closing brace rejects the whole text.
    if (!reader.atEnd())
        throw RecordError("not valid JSON: text after the backup");

    // Live records must belong to a wallet of the backup.
    QSet<QString> walletIds;
    // Ids are collected from every wallet, tombstones included.
    for (const Wallet &w : std::as_const(d.wallets))
        walletIds.insert(w.id);
    // The generic lambda serves all three lists, since each record has deleted and walletId;
    // deleted records are exempt. For example, a live transactions[4] with walletId w9 and no
    // wallet w9 throws "transactions[4]: wallet w9 is not in the backup".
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
    return d;
}

// The top level must be an array, so a null text is refused here even though readCheckedList would
// accept null. No wallet check is made, since the text holds no wallets.
QList<Transaction> readTransactionArray(const QString &text)
{
    JsonReader reader(text);
    if (reader.peekKind() != FlatJsonObject::Kind::array)
        throw RecordError("the file is not a JSON array of transactions");
    QList<Transaction> list = readCheckedList<Transaction>(reader, "transactions");
    if (!reader.atEnd())
        throw RecordError("not valid JSON: text after the array");
    return list;
}
