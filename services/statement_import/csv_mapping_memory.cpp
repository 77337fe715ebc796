// SPDX-License-Identifier: GPL-3.0-or-later
#include "statement_import/csv_mapping_memory.h"

#include "persistence/preference_store.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// A list of JSON objects {"header", "map", "dateOrder", "decimalMark"}, most recent first.
const QString kMappingsKey = QStringLiteral("kovani.import.csvMappings.v1");

// Text that is not a JSON object gives an empty object here, whose "header" reads as an empty
// string and so never matches a key, because mappingFor() and remember() both refuse an empty key.
QJsonObject objectOf(const QString &entry)
{
    return QJsonDocument::fromJson(entry.toUtf8()).object();
}

} // namespace

CsvMappingMemory::CsvMappingMemory(PreferenceStore *prefs) : m_prefs(prefs) {}

QStringList CsvMappingMemory::entries() const
{
    // With a preference store the list is read from it on every call, and a missing key gives an
    // empty list; without one, the copy kept in this object stands in.
    return m_prefs ? m_prefs->textList(kMappingsKey).value_or(QStringList{}) : m_unsaved;
}

std::optional<CsvMapping> CsvMappingMemory::mappingFor(const QString &headerKey, int columnCount) const
{
    if (headerKey.isEmpty())
        return std::nullopt;
    // Entries are most recent first, and remember() keeps one per header, so the first match is
    // the only one; when its map does not fit `columnCount`, the result is none rather than an
    // older entry.
    for (const QString &entry : entries()) {
        const QJsonObject o = objectOf(entry);
        if (o.value(QLatin1String("header")).toString() != headerKey)
            continue;
        QString error;
        auto mapping = CsvMapping::fromText(o.value(QLatin1String("map")).toString(), columnCount, &error);
        if (!mapping)
            return std::nullopt;
        // A missing or unknown date order falls back to month first, and any decimal mark other
        // than "comma" reads as a point.
        mapping->dateOrder = StatementDate::orderFromName(o.value(QLatin1String("dateOrder")).toString())
                                 .value_or(DateOrder::monthFirst);
        mapping->decimalMark = o.value(QLatin1String("decimalMark")).toString() == QLatin1String("comma")
            ? DecimalMark::comma
            : DecimalMark::point;
        return mapping;
    }
    return std::nullopt;
}

void CsvMappingMemory::remember(const QString &headerKey, const CsvMapping &mapping)
{
    if (headerKey.isEmpty() || !mapping.isUsable())
        return;
    QStringList list = entries();
    // The older entry for the same header goes first, so that each header appears once and the new
    // one lands at the front.
    list.removeIf([&](const QString &entry) { return objectOf(entry).value(QLatin1String("header")).toString() == headerKey; });
    const QJsonObject o{
        {QStringLiteral("header"), headerKey},
        {QStringLiteral("map"), mapping.toText()},
        {QStringLiteral("dateOrder"), StatementDate::orderName(mapping.dateOrder)},
        {QStringLiteral("decimalMark"), mapping.decimalMark == DecimalMark::comma ? QStringLiteral("comma") : QStringLiteral("point")},
    };
    list.prepend(QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)));
    // Trimming from the end drops the oldest: with 20 entries stored, remembering a 21st header
    // removes the last one.
    while (list.size() > kept)
        list.removeLast();
    if (!m_prefs) {
        m_unsaved = list;
        return;
    }
    // The whole list is written back as one batch.
    PreferenceBatch batch;
    batch.set(kMappingsKey, list);
    m_prefs->commit(std::move(batch));
}
