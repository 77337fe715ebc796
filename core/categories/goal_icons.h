// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// The fixed icons a savings goal can wear, addressed by the goal's stored index.
class GoalIcons
{
public:
    struct Entry
    {
        QString icon; // Material Symbols Rounded glyph name
        QString label;

        friend bool operator==(const Entry &, const Entry &) = default;
    };

    GoalIcons() = delete;

    [[nodiscard]] static const QList<Entry> &all();
    // An index out of range (a record from a newer or damaged source) clamps to the nearest entry.
    [[nodiscard]] static QString of(qint64 index);
    [[nodiscard]] static QString label(qint64 index);

private:
    [[nodiscard]] static const Entry &at(qint64 index);
};
