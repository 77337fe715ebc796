// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/json_fields.h"

#include "records/record_error.h"

#include <cmath>

namespace JsonFields {

namespace {

[[noreturn]] void fail(QLatin1StringView key, const char *why)
{
    throw RecordError(std::string("\"") + std::string(key.data(), size_t(key.size())) + "\" "
                      + why);
}

// Whole numbers only, and only where a double holds them exactly.
std::optional<qint64> integerOf(const QJsonValue &v)
{
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    if (!std::isfinite(d) || std::floor(d) != d || std::fabs(d) > 9007199254740992.0)
        return std::nullopt;
    return v.toInteger();
}

} // namespace

QString requiredText(const QJsonObject &o, QLatin1StringView key)
{
    const QJsonValue v = o.value(key);
    if (v.isUndefined() || v.isNull())
        fail(key, "is missing");
    if (!v.isString())
        fail(key, "is not a text");
    return v.toString();
}

qint64 requiredInteger(const QJsonObject &o, QLatin1StringView key)
{
    const QJsonValue v = o.value(key);
    if (v.isUndefined() || v.isNull())
        fail(key, "is missing");
    const auto i = integerOf(v);
    if (!i)
        fail(key, "is not a whole number");
    return *i;
}

Instant requiredInstant(const QJsonObject &o, QLatin1StringView key)
{
    const QString text = requiredText(o, key);
    const auto i = Instant::parse(text);
    if (!i)
        fail(key, "is not a date and time");
    return *i;
}

QString optionalText(const QJsonObject &o, QLatin1StringView key)
{
    return optionalTextOrNone(o, key).value_or(QString());
}

std::optional<QString> optionalTextOrNone(const QJsonObject &o, QLatin1StringView key)
{
    const QJsonValue v = o.value(key);
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    if (!v.isString())
        fail(key, "is not a text");
    return v.toString();
}

qint64 optionalInteger(const QJsonObject &o, QLatin1StringView key)
{
    const QJsonValue v = o.value(key);
    if (v.isUndefined() || v.isNull())
        return 0;
    const auto i = integerOf(v);
    if (!i)
        fail(key, "is not a whole number");
    return *i;
}

bool optionalBool(const QJsonObject &o, QLatin1StringView key)
{
    const QJsonValue v = o.value(key);
    if (v.isUndefined() || v.isNull())
        return false;
    if (!v.isBool())
        fail(key, "is not true or false");
    return v.toBool();
}

std::optional<Instant> optionalInstant(const QJsonObject &o, QLatin1StringView key)
{
    const auto text = optionalTextOrNone(o, key);
    if (!text)
        return std::nullopt;
    const auto i = Instant::parse(*text);
    if (!i)
        fail(key, "is not a date and time");
    return i;
}

QJsonValue instantOrNull(const std::optional<Instant> &i)
{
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
