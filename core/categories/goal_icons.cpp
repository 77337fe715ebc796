// SPDX-License-Identifier: GPL-3.0-or-later
#include "categories/goal_icons.h"

#include <algorithm>

const QList<GoalIcons::Entry> &GoalIcons::all()
{
    // A goal stores an index into this order, so moving an entry would change the icon of goals
    // already saved.
    static const QList<Entry> list = {
        {QStringLiteral("savings"), QStringLiteral("Savings")},
        {QStringLiteral("flight_takeoff"), QStringLiteral("Trip")},
        {QStringLiteral("health_and_safety"), QStringLiteral("Emergency fund")},
        {QStringLiteral("home"), QStringLiteral("Home")},
        {QStringLiteral("directions_car"), QStringLiteral("Vehicle")},
        {QStringLiteral("school"), QStringLiteral("Education")},
        {QStringLiteral("devices"), QStringLiteral("Gadget")},
        {QStringLiteral("favorite"), QStringLiteral("Wedding")},
        {QStringLiteral("celebration"), QStringLiteral("Celebration")},
        {QStringLiteral("child_friendly"), QStringLiteral("Family")},
    };
    return list;
}

const GoalIcons::Entry &GoalIcons::at(qint64 index)
{
    const QList<Entry> &list = all();
    // The index is clamped to 0..size-1, so -3 gives the first entry and 42 gives the last. The
    // list is never empty, so the upper bound is at least 0.
    return list[std::clamp<qint64>(index, 0, list.size() - 1)];
}

QString GoalIcons::of(qint64 index)
{
    return at(index).icon;
}

QString GoalIcons::label(qint64 index)
{
    return at(index).label;
}
