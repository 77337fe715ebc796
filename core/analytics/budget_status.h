// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

// How far a budget has got towards its limit, in the steps its card names.
enum class BudgetStatus { none, halfUsed, nearLimit, almostOver, over };

namespace BudgetStatusRules {

// The step of `spentMinor` against `limitMinor`; none without a limit. `withHalfStep` is false
// for the total budget, whose card does not mention the half-way mark.
[[nodiscard]] BudgetStatus of(qint64 spentMinor, qint64 limitMinor, bool withHalfStep);
// "Over budget", "90% used", "75% used", "50% used", or empty.
[[nodiscard]] QString label(BudgetStatus status);

} // namespace BudgetStatusRules
