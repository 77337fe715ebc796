// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/transaction.h"

#include "categories/categories.h"
#include "records/json_fields.h"
#include "records/record_error.h"
#include "records/record_json.h"

using namespace JsonFields;

// Only updatedAt changes; every other field is copied as it is.
Transaction Transaction::copyWith(Instant newUpdatedAt) const
{
    return copyWith(newUpdatedAt, Changes{});
}

// Starts from a full copy, so id, walletId and createdAt carry over. Each Changes member that is
// set replaces its field, and each unset one keeps the old value.
Transaction Transaction::copyWith(Instant newUpdatedAt, const Changes &c) const
{
    Transaction t = *this;
    t.type = c.type.value_or(type);
    t.amountMinor = c.amountMinor.value_or(amountMinor);
    if (c.currency)
        t.currency = *c.currency;
    if (c.categoryId)
        t.categoryId = *c.categoryId;
    if (c.merchant)
        t.merchant = *c.merchant;
    t.occurredAt = c.occurredAt.value_or(occurredAt);
    if (c.note)
        t.note = *c.note;
    t.deleted = c.deleted.value_or(deleted);
    // updatedAt is set even when Changes is empty.
    t.updatedAt = newUpdatedAt;
    return t;
}

// Keys are always written in this order, so equal records give equal texts.
void Transaction::writeJson(JsonWriter &w) const
{
    w.beginObject();
    w.key(QLatin1String("id"));
    w.value(id);
    w.key(QLatin1String("walletId"));
    w.value(walletId);
    w.key(QLatin1String("type"));
    w.value(TransactionTypes::jsonText(type));
    w.key(QLatin1String("amountMinor"));
    w.value(amountMinor);
    w.key(QLatin1String("currency"));
    w.value(currency);
    w.key(QLatin1String("categoryId"));
    w.value(categoryId);
    w.key(QLatin1String("merchant"));
    w.value(merchant);
    w.key(QLatin1String("occurredAt"));
    w.value(occurredAt.toIsoString());
    w.key(QLatin1String("note"));
    w.value(note);
    w.key(QLatin1String("createdAt"));
    // An unset createdAt is written as null.
    writeInstantOrNull(w, createdAt);
    w.key(QLatin1String("updatedAt"));
    // A missing updatedAt is written as occurredAt, so a record read back from this text has
    // updatedAt set to its occurredAt.
    w.value(updatedAt.value_or(occurredAt).toIsoString());
    w.key(QLatin1String("deleted"));
    w.value(deleted);
    w.endObject();
}

QJsonObject Transaction::toJson() const
{
    return RecordJson::toObject(*this);
}

// Goes through the text form and the flat reader, so both fromJson overloads keep one set of
// reading rules.
Transaction Transaction::fromJson(const QJsonObject &o)
{
    return RecordJson::fromObject<Transaction>(o);
}

// The order of the reads decides which missing or bad key is reported first. walletId, currency,
// categoryId and merchant use the shared-text reader.
Transaction Transaction::fromJson(const FlatJsonObject &o)
{
    Transaction t;
    t.id = requiredText(o, QLatin1String("id"));
    t.walletId = requiredSharedText(o, QLatin1String("walletId"));
    // The type is read as plain text and then mapped; a spelling that does not map throws.
    const auto type = TransactionTypes::fromJsonText(requiredText(o, QLatin1String("type")));
    if (!type)
        throw RecordError("\"type\" is not expense, income or refund");
    t.type = *type;
    t.amountMinor = requiredInteger(o, QLatin1String("amountMinor"));
    t.currency = requiredSharedText(o, QLatin1String("currency"));
    t.categoryId = Categories::currentId(requiredSharedText(o, QLatin1String("categoryId")));
    t.merchant = requiredSharedText(o, QLatin1String("merchant"));
    t.occurredAt = requiredInstant(o, QLatin1String("occurredAt"));
    // note, createdAt, updatedAt and deleted may be missing or null and then take their defaults.
    t.note = optionalText(o, QLatin1String("note"));
    t.createdAt = optionalInstant(o, QLatin1String("createdAt"));
    t.updatedAt = optionalInstant(o, QLatin1String("updatedAt"));
    t.deleted = optionalBool(o, QLatin1String("deleted"));
    return t;
}
