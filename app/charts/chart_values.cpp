// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_values.h"

#include <QJSValue>

#include <algorithm>

namespace {

// QML hands over JavaScript arrays either already converted or as script values.
QVariantList asList(const QVariant &value)
{
    // A script array arrives as a QJSValue and is read through its variant form. Anything that is
    // neither that nor a list gives an empty list, so a single number or string yields no values.
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        return value.value<QJSValue>().toVariant().toList();
    // A string is never read as a list here, even where it could convert to one; it falls through
    // to the empty list.
    if (value.canConvert<QVariantList>() && value.metaType() != QMetaType::fromType<QString>())
        return value.toList();
    return {};
}

// Only real arrays count as lists: a script array, a QVariantList or a QStringList. A number or a
// string is a single value, and toNumberGroups and toLines depend on this split.
bool isList(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        return value.value<QJSValue>().isArray();
    return value.metaType() == QMetaType::fromType<QVariantList>() || value.metaType() == QMetaType::fromType<QStringList>();
}

double toNumber(const QVariant &value)
{
    // Text that does not parse, or a null variant, reads as 0: "12.5" gives 12.5 but "abc" gives
    // 0.
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? number : 0;
}

} // namespace

QList<double> toNumbers(const QVariant &list)
{
    QList<double> out;
    for (const QVariant &v : asList(list))
        out.append(toNumber(v));
    return out;
}

// Example: [3, [1, 2], "x"] gives {{3}, {1, 2}, {0}}.
QList<QList<double>> toNumberGroups(const QVariantList &values)
{
    QList<QList<double>> out;
    out.reserve(values.size());
    for (const QVariant &v : values)
        out.append(isList(v) ? toNumbers(v) : QList<double>{toNumber(v)});
    return out;
}

QList<QList<double>> toLines(const QVariantList &values)
{
    // Example: [1, 2, 3] has no list entry, so it gives the one line {1, 2, 3}. [[1, 2], 5] has
    // one, so it gives {{1, 2}, {5}}.
    const bool plain = std::none_of(values.cbegin(), values.cend(), isList);
    // An empty list gives no lines at all rather than one empty line.
    if (plain)
        return values.isEmpty() ? QList<QList<double>>{} : QList<QList<double>>{toNumbers(values)};
    return toNumberGroups(values);
}

int longestGroup(const QList<QList<double>> &groups)
{
    // No groups give 0.
    qsizetype longest = 0;
    for (const QList<double> &group : groups)
        longest = std::max(longest, group.size());
    return int(longest);
}

QColor toColor(const QVariant &value)
{
    // A QColor passes through unchanged. A name is parsed and gives an invalid colour if unknown.
    // Any other type, numbers included, gives an invalid colour.
    if (value.metaType() == QMetaType::fromType<QColor>())
        return value.value<QColor>();
    if (value.metaType() == QMetaType::fromType<QString>())
        return QColor::fromString(value.toString());
    return {};
}

QColor barColor(const QVariantList &slotColors, const QVariantList &colors, int slot, int bar, const QColor &fallback)
{
    if (slot >= 0 && slot < slotColors.size()) {
        const QVariant &entry = slotColors[slot];
        if (isList(entry)) {
            const QVariantList perBar = asList(entry);
            // A per-bar list that is too short, or that has an unreadable entry at this bar, falls
            // through to `colors` rather than to `fallback`.
            if (bar >= 0 && bar < perBar.size() && toColor(perBar[bar]).isValid())
                return toColor(perBar[bar]);
        } else if (toColor(entry).isValid()) {
            return toColor(entry);
        }
    }
    // Example: with three colours, bar 4 takes colors[1]. A negative bar skips the cycle, since %
    // of a negative int would give a negative index.
    if (!colors.isEmpty() && bar >= 0) {
        const QColor color = toColor(colors[bar % colors.size()]);
        if (color.isValid())
            return color;
    }
    return fallback;
}

QList<QList<double>> lerpGroups(const QList<QList<double>> &from, const QList<QList<double>> &to, double t)
{
    // The result starts as a copy of `to`, so it always has `to`'s shape, and any extra groups in
    // `from` are dropped. Example: from {{2, 4}}, to {{6, 8}, {10}} at t 0.5 gives {{4, 6}, {5}}.
    QList<QList<double>> out = to;
    for (qsizetype g = 0; g < out.size(); ++g) {
        const bool same = g < from.size() && from[g].size() == to[g].size();
        for (qsizetype i = 0; i < out[g].size(); ++i) {
            const double start = same ? from[g][i] : 0;
            out[g][i] = start + (to[g][i] - start) * t;
        }
    }
    return out;
}
