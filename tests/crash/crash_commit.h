// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "persistence/preference_store.h"

// Commit number k of the crash child, as the ledger commits: keys of every kind (one a large
// text, one set on even and removed on odd commits) and row writes of every kind: about a
// fifth of `records` rows of one list replaced, one row added and an older one removed, a
// second list emptied every tenth commit, and a row of a third list set aside. Every key and
// row encodes the commit that wrote it, and the whole state after commit k follows from k
// alone, so that a state that mixes two commits is detectable.
[[nodiscard]] PreferenceBatch crashCommit(qint64 k, int records);

struct CrashState
{
    qint64 k = 0;    // the commit the stored state belongs to; 0 before the first one
    QString problem; // what does not belong to commit k; empty when the state is whole
};

// Which commit a store holds, checked key by key and row by row against what that commit left.
[[nodiscard]] CrashState readCrashState(const PreferenceStore &store, int records);

// Writes a data file of the earlier format (every record list one JSON text under a key) with
// `records` elements in its transactions list, into `folder`.
[[nodiscard]] bool writeLegacyFolder(const QString &folder, int records, QString *error);
// What a store opened on such a folder lacks or holds wrongly after the conversion; empty when
// everything is there.
[[nodiscard]] QString legacyProblem(const PreferenceStore &store, int records);
