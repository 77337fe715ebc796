// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "json/json_writer.h"
#include "records/record_error.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>

#include <optional>

// Whole-list JSON for records that have writeJson and fromJson.
namespace RecordJson {

template<typename Record>
[[nodiscard]] QJsonObject toObject(const Record &r)
{
    JsonWriter w;
    r.writeJson(w);
    return QJsonDocument::fromJson(w.text().toUtf8()).object();
}

template<typename Record>
[[nodiscard]] QString toText(const Record &r)
{
    JsonWriter w;
    r.writeJson(w);
    return w.take();
}

// The JSON array text of a list (or any sized range of records), in its order.
template<typename Records>
[[nodiscard]] QString listToText(const Records &list)
{
    JsonWriter w;
    w.reserve(list.size() * 320 + 2);
    w.beginArray();
    for (const auto &r : list)
        r.writeJson(w);
    w.endArray();
    return w.take();
}

// Reads a JSON array of records. Throws RecordError naming the index of the first
// element that cannot be read, or saying that the text is not an array.
template<typename Record>
[[nodiscard]] QList<Record> listFromArray(const QJsonArray &array)
{
    QList<Record> out;
    out.reserve(array.size());
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QJsonValue v = array.at(i);
        if (!v.isObject())
            throw RecordError("element " + std::to_string(i) + " is not an object");
        try {
            out.append(Record::fromJson(v.toObject()));
        } catch (const RecordError &e) {
            throw RecordError("element " + std::to_string(i) + ": " + e.what());
        }
    }
    return out;
}

template<typename Record>
[[nodiscard]] QList<Record> listFromText(const QString &text)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        throw RecordError("not valid JSON: " + error.errorString().toStdString());
    if (!doc.isArray())
        throw RecordError("not a JSON array");
    return listFromArray<Record>(doc.array());
}

} // namespace RecordJson
