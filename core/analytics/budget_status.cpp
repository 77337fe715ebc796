// SPDX-License-Identifier: GPL-3.0-or-later
#include "analytics/budget_status.h"

#include "analytics/budget_steps.h"

namespace BudgetStatusRules {

BudgetStatus of(qint64 spentMinor, qint64 limitMinor, bool withHalfStep)
{
    // A zero or negative limit yields none, which also keeps the division below from dividing by
    // zero.
    if (limitMinor <= 0)
        return BudgetStatus::none;
    const double fraction = double(spentMinor) / double(limitMinor);
    // Steps are tried from the highest down, so the first match wins; 800 spent of 1000 gives 0.8,
    // which is nearLimit.
    if (fraction >= BudgetSteps::overLimit)
        return BudgetStatus::over;
    if (fraction >= BudgetSteps::almostOver)
        return BudgetStatus::almostOver;
    if (fraction >= BudgetSteps::nearLimit)
        return BudgetStatus::nearLimit;
    // Without withHalfStep, spending from half to three quarters stays none.
    if (withHalfStep && fraction >= BudgetSteps::halfUsed)
        return BudgetStatus::halfUsed;
    return BudgetStatus::none;
}

QString label(BudgetStatus status)
{
    switch (status) {
    case BudgetStatus::over:
        return QStringLiteral("Over budget");
    case BudgetStatus::almostOver:
        return QStringLiteral("90% used");
    case BudgetStatus::nearLimit:
        return QStringLiteral("75% used");
    case BudgetStatus::halfUsed:
        return QStringLiteral("50% used");
    case BudgetStatus::none:
        break;
    }
    // none has no label and gives an empty string.
    return {};
}

} // namespace BudgetStatusRules
