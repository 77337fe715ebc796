// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QList>
#include <QVariant>
#include <QVariantList>

// The lists the chart items take from QML, read the way charts need them. Anything that is not
// a number reads as 0 and anything that is not a colour as no colour, so a bad entry draws as an
// empty bar rather than failing the whole chart.

// Numbers in order.
[[nodiscard]] QList<double> toNumbers(const QVariant &list);

// One group per entry: a number gives a group of one, a list gives its numbers.
[[nodiscard]] QList<QList<double>> toNumberGroups(const QVariantList &values);

// A colour from a colour value or a colour name ("#0F9F6E", "green"); invalid otherwise.
[[nodiscard]] QColor toColor(const QVariant &value);

// The colour of bar `bar` in slot `slot`: the slot's own entry in `slotColors` (a colour for all
// its bars, or a list per bar) when it has one, else `colors[bar]` (cycling), else `fallback`.
[[nodiscard]] QColor barColor(const QVariantList &slotColors, const QVariantList &colors, int slot, int bar,
                              const QColor &fallback);

// Lines of a line chart: a list of lists gives one line per list, a plain list of numbers one line.
[[nodiscard]] QList<QList<double>> toLines(const QVariantList &values);

// The length of the longest group.
[[nodiscard]] int longestGroup(const QList<QList<double>> &groups);

// Between two sets of groups at t (0: `from`, 1: `to`). A group that `from` lacks, or that has a
// different length, starts from zeros.
[[nodiscard]] QList<QList<double>> lerpGroups(const QList<QList<double>> &from, const QList<QList<double>> &to,
                                              double t);
