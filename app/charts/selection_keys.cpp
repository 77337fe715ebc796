// SPDX-License-Identifier: GPL-3.0-or-later
#include "selection_keys.h"

#include <Qt>

#include <algorithm>

std::optional<int> keyedSelection(int key, int current, int count, bool wrap)
{
    // With no choices, every key is left alone, Escape included.
    if (count <= 0)
        return std::nullopt;
    // A current index out of range counts as nothing selected.
    const bool none = current < 0 || current >= count;
    switch (key) {
    case Qt::Key_Right:
        if (none)
            return 0;
        // Example: count 5 and current 4 give 0 with wrap, and otherwise stay at 4.
        return wrap ? (current + 1) % count : std::min(current + 1, count - 1);
    case Qt::Key_Left:
        if (none)
            return count - 1;
        return wrap ? (current + count - 1) % count : std::max(current - 1, 0);
    case Qt::Key_Home:
        return 0;
    case Qt::Key_End:
        return count - 1;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Space and Enter toggle: they select the first choice when nothing is selected, and
        // otherwise clear the selection.
        return none ? 0 : -1;
    case Qt::Key_Escape:
        return none ? std::nullopt : std::optional<int>(-1);
    default:
        return std::nullopt;
    }
}
