// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "json/json_reader.h"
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

// Builds a record from a QJsonObject through the same reader the stored lists use,
// so that there is one set of reading rules.
template<typename Record>
[[nodiscard]] Record fromObject(const QJsonObject &o)
{
    const QString text = QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
    JsonReader reader(text);
    FlatJsonObject flat;
    if (!reader.readObject(flat))
        throw RecordError("not a JSON object");
    return Record::fromJson(flat);
}

// Reads a text that is one JSON object of a record, through `flat` (kept between calls, so
// that reading many records allocates it once). Throws RecordError when it is not a record.
template<typename Record>
[[nodiscard]] Record fromText(QStringView text, FlatJsonObject &flat)
{
    JsonReader reader(text);
    if (!reader.atObject())
        throw RecordError("not a JSON object");
    if (!reader.readObject(flat) || !reader.atEnd())
        throw RecordError("not valid JSON: " + (reader.failed() ? reader.error().toStdString() : "text after the object"));
    return Record::fromJson(flat);
}

// Reads the elements of the array at the reader's position. Throws RecordError
// naming `name` and the index of the first element that cannot be read.
template<typename Record>
[[nodiscard]] QList<Record> readArray(JsonReader &reader, const std::string &name)
{
    QList<Record> out;
    if (!reader.beginArray())
        throw RecordError(name + " is not a JSON array");
    SharedTexts sharedTexts;
    FlatJsonObject object;
    for (qsizetype i = 0; reader.nextElement(); ++i) {
        const std::string where = name + "[" + std::to_string(i) + "]";
        if (!reader.atObject() && !reader.failed())
            throw RecordError(where + " is not an object");
        if (!reader.readObject(object))
            break;
        try {
            out.append(Record::fromJson(object));
        } catch (const RecordError &e) {
            throw RecordError(where + ": " + e.what());
        }
    }
    if (reader.failed())
        throw RecordError("not valid JSON: " + reader.error().toStdString());
    return out;
}

// Reads a whole text that is one JSON array of records.
template<typename Record>
[[nodiscard]] QList<Record> listFromText(QStringView text, const std::string &name = "element")
{
    JsonReader reader(text);
    QList<Record> out = readArray<Record>(reader, name);
    if (!reader.atEnd())
        throw RecordError("not valid JSON: text after the array");
    return out;
}

} // namespace RecordJson
