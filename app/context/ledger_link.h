// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>

#include <functional>

class FinanceStore;
class QObject;

namespace LedgerLink {

// The ledger of the app that a QML-made object lives in; null outside one (a bare engine).
[[nodiscard]] FinanceStore *of(QObject *object);

// Points `current` at `store`, calling `refresh` now and after every change of the new ledger
// for as long as `owner` lives. Does nothing when it already points there.
void follow(QPointer<FinanceStore> &current, FinanceStore *store, QObject *owner, const std::function<void()> &refresh);

} // namespace LedgerLink
