// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/wallet.h"

#include "records/json_fields.h"
#include "records/record_json.h"

#include <limits>

using namespace JsonFields;

namespace {
// Saturates instead of truncating, so a JSON integer such as 5000000000 becomes 2147483647 rather
// than a wrapped value.
int clampToInt(qint64 v)
{
    return int(std::clamp<qint64>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
} // namespace

Wallet Wallet::copyWith(Instant newUpdatedAt) const
{
    // An empty Changes keeps every field, so only updatedAt differs from the original.
    return copyWith(newUpdatedAt, Changes{});
}

Wallet Wallet::copyWith(Instant newUpdatedAt, const Changes &c) const
{
    // Starting from a full copy is what keeps id and sortOrder, which Changes cannot touch.
    Wallet w = *this;
    if (c.name)
        w.name = *c.name;
    if (c.currency)
        w.currency = *c.currency;
    // value_or takes the change when one is given, else the current value, which has the same
    // effect as the two if blocks above.
    w.color = c.color.value_or(color);
    w.deleted = c.deleted.value_or(deleted);
    // The timestamp is replaced on every copy, even when no field changed.
    w.updatedAt = newUpdatedAt;
    return w;
}

void Wallet::writeJson(JsonWriter &w) const
{
    w.beginObject();
    w.key(QLatin1String("id"));
    w.value(id);
    w.key(QLatin1String("name"));
    w.value(name);
    w.key(QLatin1String("currency"));
    w.value(currency);
    w.key(QLatin1String("color"));
    w.value(color);
    w.key(QLatin1String("sortOrder"));
    w.value(sortOrder);
    w.key(QLatin1String("updatedAt"));
    // An absent updatedAt is written as the epoch's ISO text, so the key always carries a string,
    // and an absent time and the epoch give the same JSON.
    w.value(updatedAt.value_or(Instant::epoch()).toIsoString());
    w.key(QLatin1String("deleted"));
    w.value(deleted);
    w.endObject();
}

QJsonObject Wallet::toJson() const
{
    return RecordJson::toObject(*this);
}

Wallet Wallet::fromJson(const QJsonObject &o)
{
    return RecordJson::fromObject<Wallet>(o);
}

Wallet Wallet::fromJson(const FlatJsonObject &o)
{
    Wallet w;
    w.id = requiredText(o, QLatin1String("id"));
    w.name = requiredText(o, QLatin1String("name"));
    w.currency = requiredText(o, QLatin1String("currency"));
    w.color = clampToInt(optionalInteger(o, QLatin1String("color")));
    w.sortOrder = clampToInt(optionalInteger(o, QLatin1String("sortOrder")));
    w.updatedAt = optionalInstant(o, QLatin1String("updatedAt"));
    w.deleted = optionalBool(o, QLatin1String("deleted"));
    return w;
}
