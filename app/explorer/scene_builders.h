// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scene.h"

#include <QStringList>

// The explorer's three scenes, built at `progress` (0..1) of their build-up animation. Item and
// series indices become the faces' hit indices and the markers' series.

// Slices of a low cylinder, clockwise from the back; the selected one pulled out. Slices of at
// least 6 % carry their percentage once the build-up is nearly done.
[[nodiscard]] Scene pieScene(const QList<double> &amounts, const QList<QColor> &colors, int selected,
                             double progress);

// Boxes on a floor, rising to their share of the largest amount, each named in front of it.
[[nodiscard]] Scene barScene(const QList<double> &amounts, const QList<QColor> &colors, const QStringList &labels,
                             const QColor &onSurface, double progress);

// One ribbon per series across the months, series one behind the other, with a marker per month
// and the months named along the front edge.
[[nodiscard]] Scene lineScene(const QList<QList<double>> &series, const QList<QColor> &colors,
                              const QStringList &months, const QColor &onSurface, double progress);

// The share of a slice from which it is labelled, and how far the build-up must be.
inline constexpr double kPieLabelShare = 0.06;
inline constexpr double kPieLabelProgress = 0.9;
