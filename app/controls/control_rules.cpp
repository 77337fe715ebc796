// SPDX-License-Identifier: GPL-3.0-or-later
#include "control_rules.h"

#include "analytics/budget_steps.h"

#include <algorithm>
#include <cmath>

ControlRules::ControlRules(QObject *parent) : QObject(parent) {}

int ControlRules::tileColumns(qreal width, int columns)
{
    // On wide screens, columns below 1 become 1: width 620 with columns 0 gives 1, while width 619
    // gives 2 whatever columns says.
    return width >= kWideGridWidth ? std::max(columns, 1) : 2;
}

ControlRules::BudgetTone ControlRules::budgetTone(qreal fraction)
{
    // Tested from the top step down, so a fraction at or over the limit is never reported as near;
    // NaN fails both tests and reads as on track.
    if (fraction >= BudgetSteps::overLimit)
        return OverLimit;
    if (fraction >= BudgetSteps::nearLimit)
        return NearLimit;
    return OnTrack;
}

qreal ControlRules::budgetFill(qreal fraction)
{
    if (std::isnan(fraction))
        return 0;
    return std::clamp(fraction, qreal(0), qreal(1));
}

qreal ControlRules::revealContentY(qreal contentY, qreal viewHeight, qreal contentHeight, qreal top, qreal bottom,
                                   qreal margin)
{
    qreal y = contentY;
    if (bottom + margin > y + viewHeight)
        y = bottom + margin - viewHeight;
    // Applied after the bottom test, so when the span plus its margins is taller than the view,
    // the top wins.
    if (top - margin < y)
        y = top - margin;
    // The upper bound never drops below 0, so content shorter than the view always rests at 0.
    return std::clamp(y, qreal(0), std::max(qreal(0), contentHeight - viewHeight));
}
