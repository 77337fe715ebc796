// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "statements/csv_mapping.h"

#include <QString>

#include <optional>

class PreferenceStore;

// The column mappings the user imported CSV files with, by the file's header row, so
// that the next download from the same bank reads the same way. Keeps the most recent few.
class CsvMappingMemory
{
public:
    static constexpr int kept = 20;

    // `prefs` may be null: mappings then last only as long as this object.
    explicit CsvMappingMemory(PreferenceStore *prefs);

    // The mapping last used for files with this header, when it fits a table of
    // `columnCount` columns.
    [[nodiscard]] std::optional<CsvMapping> mappingFor(const QString &headerKey, int columnCount) const;
    void remember(const QString &headerKey, const CsvMapping &mapping);

private:
    [[nodiscard]] QStringList entries() const;

    PreferenceStore *m_prefs;
    QStringList m_unsaved; // without a preference store
};
