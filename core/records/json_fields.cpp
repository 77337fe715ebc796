// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/json_fields.h"

#include "records/record_error.h"


namespace JsonFields {

namespace {

[[noreturn]] void fail(QLatin1StringView key, const char *why)
{
    // Gives messages such as "currency" is missing, with the key in quotes.
    throw RecordError(std::string("\"") + std::string(key.data(), size_t(key.size())) + "\" "
                      + why);
}

using Kind = FlatJsonObject::Kind;

// The member, or none when it is missing or null.
const FlatJsonObject::Member *present(const FlatJsonObject &o, QLatin1StringView key)
{
    const FlatJsonObject::Member *m = o.find(key);
    // A JSON null counts as missing: required readers report "is missing" and optional ones return
    // their default.
    return m && m->kind != Kind::null ? m : nullptr;
}

} // namespace

namespace {
const FlatJsonObject::Member &requiredString(const FlatJsonObject &o, QLatin1StringView key)
{
    const FlatJsonObject::Member *m = present(o, key);
    if (!m)
        fail(key, "is missing");
    if (m->kind != Kind::string)
        fail(key, "is not a text");
    return *m;
}
} // namespace

QString requiredText(const FlatJsonObject &o, QLatin1StringView key)
{
    return FlatJsonObject::text(requiredString(o, key));
}

QString requiredSharedText(const FlatJsonObject &o, QLatin1StringView key)
{
    return FlatJsonObject::sharedText(requiredString(o, key));
}

qint64 requiredInteger(const FlatJsonObject &o, QLatin1StringView key)
{
    const FlatJsonObject::Member *m = present(o, key);
    if (!m)
        fail(key, "is missing");
    // Fails with "is not a whole number" whenever FlatJsonObject::integer gives none for the
    // member.
    const auto i = FlatJsonObject::integer(*m);
    if (!i)
        fail(key, "is not a whole number");
    return *i;
}

Instant requiredInstant(const FlatJsonObject &o, QLatin1StringView key)
{
    const FlatJsonObject::Member *m = present(o, key);
    if (!m)
        fail(key, "is missing");
    if (m->kind != Kind::string)
        fail(key, "is not a text");
    // Instants never need escapes; parse them where they stand.
    const auto i = m->escaped ? Instant::parse(FlatJsonObject::text(*m)) : Instant::parse(m->raw);
    if (!i)
        fail(key, "is not a date and time");
    return *i;
}

QString optionalText(const FlatJsonObject &o, QLatin1StringView key)
{
    // Missing or null gives an empty text, but a member of another kind still throws.
    return optionalTextOrNone(o, key).value_or(QString());
}

std::optional<QString> optionalTextOrNone(const FlatJsonObject &o, QLatin1StringView key)
{
    const FlatJsonObject::Member *m = present(o, key);
    if (!m)
        return std::nullopt;
    if (m->kind != Kind::string)
        fail(key, "is not a text");
    return FlatJsonObject::text(*m);
}

qint64 optionalInteger(const FlatJsonObject &o, QLatin1StringView key)
{
    const FlatJsonObject::Member *m = present(o, key);
    // Missing or null gives 0.
    if (!m)
        return 0;
    const auto i = FlatJsonObject::integer(*m);
    if (!i)
        fail(key, "is not a whole number");
    return *i;
}

bool optionalBool(const FlatJsonObject &o, QLatin1StringView key)
{
    const FlatJsonObject::Member *m = present(o, key);
    if (!m)
        return false;
    if (m->kind != Kind::boolean)
        fail(key, "is not true or false");
    // The kind check above comes first, so raw only needs comparing with "true".
    return m->raw == u"true";
}

std::optional<Instant> optionalInstant(const FlatJsonObject &o, QLatin1StringView key)
{
    if (!present(o, key))
        return std::nullopt;
    // A present value goes through requiredInstant, so a malformed one throws instead of giving
    // none.
    return requiredInstant(o, key);
}

QJsonValue instantOrNull(const std::optional<Instant> &i)
{
    // Unlike Budget::writeJson, a missing instant becomes null here, not the epoch.
    return i ? QJsonValue(i->toIsoString()) : QJsonValue(QJsonValue::Null);
}

void writeInstantOrNull(JsonWriter &w, const std::optional<Instant> &i)
{
    if (i)
        w.value(i->toIsoString());
    else
        w.null();
}

} // namespace JsonFields
