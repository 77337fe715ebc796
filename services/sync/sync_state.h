// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace SyncStates {
Q_NAMESPACE
// In this order: screens compare by position.
enum class SyncState { idle, syncing, offline, error };
Q_ENUM_NS(SyncState)
} // namespace SyncStates
using SyncState = SyncStates::SyncState;
