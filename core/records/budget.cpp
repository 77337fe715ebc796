// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/budget.h"

#include "records/json_fields.h"
#include "records/record_json.h"

using namespace JsonFields;

QString Budget::id() const
{
    // writeJson writes this derived id, and fromJson never reads a stored one.
    QString out = walletId + u':' + categoryId;
    if (month)
        out += u':' + *month;
    return out;
}

QString Budget::monthKey(const QDate &date)
{
    const int y = date.year();
    // The sign is placed before the padded digits of the absolute year rather than among them.
    QString year = QString::number(std::abs(y)).rightJustified(4, u'0');
    if (y < 0)
        year.prepend(u'-');
    return year + u'-' + QString::number(date.month()).rightJustified(2, u'0');
}

Budget Budget::copyWith(const Changes &c) const
{
    Budget b = *this;
    // Unset fields keep their current values; walletId, categoryId and month are never touched, so
    // id() stays the same.
    b.monthlyLimitMinor = c.monthlyLimitMinor.value_or(monthlyLimitMinor);
    if (c.currency)
        b.currency = *c.currency;
    // Changes can set updatedAt but never clear it.
    if (c.updatedAt)
        b.updatedAt = c.updatedAt;
    b.deleted = c.deleted.value_or(deleted);
    return b;
}

void Budget::writeJson(JsonWriter &w) const
{
    w.beginObject();
    w.key(QLatin1String("id"));
    w.value(id());
    w.key(QLatin1String("walletId"));
    w.value(walletId);
    w.key(QLatin1String("categoryId"));
    w.value(categoryId);
    w.key(QLatin1String("monthlyLimitMinor"));
    w.value(monthlyLimitMinor);
    w.key(QLatin1String("currency"));
    w.value(currency);
    // Omitted when absent; fromJson reads a missing month back as none through optionalTextOrNone.
    if (month) {
        w.key(QLatin1String("month"));
        w.value(*month);
    }
    w.key(QLatin1String("updatedAt"));
    // A missing updatedAt is written as the epoch instant, so the key is always present.
    w.value(updatedAt.value_or(Instant::epoch()).toIsoString());
    w.key(QLatin1String("deleted"));
    w.value(deleted);
    w.endObject();
}

QJsonObject Budget::toJson() const
{
    return RecordJson::toObject(*this);
}

Budget Budget::fromJson(const QJsonObject &o)
{
    return RecordJson::fromObject<Budget>(o);
}

Budget Budget::fromJson(const FlatJsonObject &o)
{
    // Each required field throws RecordError from JsonFields when missing or of the wrong kind.
    Budget b;
    b.walletId = requiredText(o, QLatin1String("walletId"));
    b.categoryId = requiredText(o, QLatin1String("categoryId"));
    b.monthlyLimitMinor = requiredInteger(o, QLatin1String("monthlyLimitMinor"));
    b.currency = requiredText(o, QLatin1String("currency"));
    b.month = optionalTextOrNone(o, QLatin1String("month"));
    b.updatedAt = optionalInstant(o, QLatin1String("updatedAt"));
    b.deleted = optionalBool(o, QLatin1String("deleted"));
    return b;
}
