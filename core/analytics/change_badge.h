// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

// How a report card names the change from a previous amount to a current one.
struct ChangeBadge
{
    // muted: "—" or "Same"; up: more was spent; down: less was spent; fresh: "New".
    enum class Tone { muted, up, down, fresh };

    QString text{};
    Tone tone = Tone::muted;

    friend bool operator==(const ChangeBadge &, const ChangeBadge &) = default;
};

// "▲ 12%", "▼ 9.5%", "Same" within half a percent, "New" when nothing came before, "—" when
// neither amount is above zero.
[[nodiscard]] ChangeBadge changeBadge(qint64 current, qint64 previous);
