// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "persistence/preference_store.h"

// Commit number k of the crash child: several keys of every kind, one of them a JSON text
// of `records` records (about 200 bytes each) that spans many database pages, and a key
// that is set on even and removed on odd commits. Every key encodes k, so a state that
// mixes two commits is detectable.
[[nodiscard]] PreferenceBatch crashCommit(qint64 k, int records);

struct CrashState
{
    qint64 k = 0;    // the commit the stored state belongs to; 0 before the first one
    QString problem; // what does not belong to commit k; empty when the state is whole
};

// Which commit a store holds, checked key by key against what that commit wrote.
[[nodiscard]] CrashState readCrashState(const PreferenceStore &store, int records);
