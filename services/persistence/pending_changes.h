// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "persistence/preference_store.h"

#include <QHash>
#include <QMap>

// What commits handed to a durable store changed that it has not stored yet, merged so that
// it always equals the state after the newest of them: the latest value of each key, the
// latest text of each row, the lists emptied since, and the rows to set aside. Storing it
// therefore never shows a mix of two commits.
struct PendingChanges
{
    struct List
    {
        bool cleared = false;                               // every stored row goes first
        QMap<qint64, std::optional<QByteArray>> rows;       // by position; none removes the row
    };

    QHash<QString, std::optional<PreferenceValue>> values; // by key; none removes the key
    QHash<QString, List> lists;
    // A null text is taken from the stored row when stored; a text set by a pending commit
    // is kept aside as it is (and its row is removed).
    QList<AsideRow> asides;

    // Merges the row writes of a later commit.
    void addRows(const PreferenceBatch &batch);
    [[nodiscard]] bool isEmpty() const { return values.isEmpty() && lists.isEmpty() && asides.isEmpty(); }
    void clear();
};
