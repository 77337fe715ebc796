// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/user_profile.h"

#include "records/json_fields.h"
#include "records/record_json.h"

using namespace JsonFields;

// avatarUpdatedAt is written as its text when present and as null otherwise, and
// optionalTextOrNone reads that null back as none.
void UserProfile::writeJson(JsonWriter &w) const
{
    w.beginObject();
    w.key(QLatin1String("id"));
    w.value(id);
    w.key(QLatin1String("email"));
    w.value(email);
    w.key(QLatin1String("displayName"));
    w.value(displayName);
    w.key(QLatin1String("avatarUpdatedAt"));
    if (avatarUpdatedAt)
        w.value(*avatarUpdatedAt);
    else
        w.null();
    w.endObject();
}

QJsonObject UserProfile::toJson() const
{
    return RecordJson::toObject(*this);
}

UserProfile UserProfile::fromJson(const QJsonObject &o)
{
    return RecordJson::fromObject<UserProfile>(o);
}

UserProfile UserProfile::fromJson(const FlatJsonObject &o)
{
    UserProfile p;
    // The account id is an integer, unlike the text ids of records, so it is read with
    // requiredInteger.
    p.id = requiredInteger(o, QLatin1String("id"));
    p.email = requiredText(o, QLatin1String("email"));
    p.displayName = requiredText(o, QLatin1String("displayName"));
    // The value stays the text the service sent and is not read as an instant; a missing or null
    // key gives none.
    p.avatarUpdatedAt = optionalTextOrNone(o, QLatin1String("avatarUpdatedAt"));
    return p;
}
