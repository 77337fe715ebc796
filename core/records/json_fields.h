// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "json/json_writer.h"
#include "time/instant.h"

#include "json/json_reader.h"

#include <QJsonValue>
#include <QString>

#include <optional>

// Readers for the fields of a record's JSON object. Required readers throw
// RecordError when the key is missing, null or of the wrong kind; optional ones
// give their default for a missing or null key.
namespace JsonFields {

[[nodiscard]] QString requiredText(const FlatJsonObject &o, QLatin1StringView key);
// For texts that repeat across records (merchant, category, currency, wallet id).
[[nodiscard]] QString requiredSharedText(const FlatJsonObject &o, QLatin1StringView key);
[[nodiscard]] qint64 requiredInteger(const FlatJsonObject &o, QLatin1StringView key);
[[nodiscard]] Instant requiredInstant(const FlatJsonObject &o, QLatin1StringView key);

[[nodiscard]] QString optionalText(const FlatJsonObject &o, QLatin1StringView key);
[[nodiscard]] std::optional<QString> optionalTextOrNone(const FlatJsonObject &o, QLatin1StringView key);
[[nodiscard]] qint64 optionalInteger(const FlatJsonObject &o, QLatin1StringView key);
[[nodiscard]] bool optionalBool(const FlatJsonObject &o, QLatin1StringView key);
[[nodiscard]] std::optional<Instant> optionalInstant(const FlatJsonObject &o, QLatin1StringView key);

[[nodiscard]] QJsonValue instantOrNull(const std::optional<Instant> &i);
void writeInstantOrNull(JsonWriter &w, const std::optional<Instant> &i);

} // namespace JsonFields
