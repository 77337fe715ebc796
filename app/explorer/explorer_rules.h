// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "explorer_data.h"
#include "scene.h"

#include <QSizeF>
#include <QString>

// The explorer's three ways of drawing, in the order the switch offers them.
enum class ExplorerKind { pie, bar, line };

// What is selected: an item or series (-1: nothing) and, for lines, a month of it (-1: none).
struct ExplorerSelection
{
    int index = -1;
    int month = -1;

    [[nodiscard]] bool any() const { return index >= 0; }
    friend bool operator==(const ExplorerSelection &, const ExplorerSelection &) = default;
};

namespace ExplorerRules {

// The selection after a tap that reached `tap`: a point (with a month) or an item (without)
// becomes the selection, unless it is the selection already, which clears it; a tap on nothing
// clears it too.
[[nodiscard]] ExplorerSelection afterTap(ExplorerSelection current, SceneTap tap);

// A bar's label: the first word of the category name (split at spaces and "&"), cut to 7
// characters when there are fewer than 7 bars and to 4 otherwise.
[[nodiscard]] QString barLabel(const QString &name, qsizetype barCount);

// Points of a flat line chart within this many pixels of a tap are reached.
inline constexpr double kLineReach = 32;
// The band under a flat line chart's plot where the months are named.
inline constexpr double kLineLabelBand = 28;

// The point of a flat line chart of `size` nearest to a tap at `point` within reach (series and
// month), or nothing. Months spread across the whole width; values run from 0 at the bottom of
// the plot to `top` at its top.
[[nodiscard]] SceneTap lineTap(const QList<QList<double>> &series, double top, QSizeF size, QPointF point);

// What the line under the chart says: a hint while nothing is selected, else the selection's
// name (with its colour) and its figures.
struct Readout
{
    QString hint;
    QString categoryId;
    QString detail;
};

[[nodiscard]] Readout readout(const ExplorerData &data, ExplorerKind kind, bool threeD, ExplorerSelection selection,
                              const QString &currency);

} // namespace ExplorerRules
