// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The few decisions the common controls make from their inputs: how many columns a tile grid
// uses, how full and in which tone a budget bar is drawn, and how far a page scrolls to show the
// item the keyboard moved to.
class ControlRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum BudgetTone { OnTrack, NearLimit, OverLimit };
    Q_ENUM(BudgetTone)

    // Widths below this fall back to two columns.
    static constexpr qreal kWideGridWidth = 620;

    explicit ControlRules(QObject *parent = nullptr);

    // `columns` from 620 px up (inclusive), else 2.
    [[nodiscard]] Q_INVOKABLE static int tileColumns(qreal width, int columns);
    // From the unclamped used / limit, at BudgetSteps: 1.0 or more is over, 0.75 or more near,
    // else on track.
    [[nodiscard]] Q_INVOKABLE static BudgetTone budgetTone(qreal fraction);
    // The filled part, 0..1; a fraction that is not a number fills nothing.
    [[nodiscard]] Q_INVOKABLE static qreal budgetFill(qreal fraction);
    // The scroll position that shows the span [top, bottom] (content coordinates) with `margin`
    // around it, moving as little as possible from `contentY`: unchanged when it is in view, its
    // top shown when it is taller than the view, never past either end of the content.
    [[nodiscard]] Q_INVOKABLE static qreal revealContentY(qreal contentY, qreal viewHeight, qreal contentHeight,
                                                          qreal top, qreal bottom, qreal margin);
};
