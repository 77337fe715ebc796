// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/selection_keys.h"

#include <Qt>

#include <gtest/gtest.h>

TEST(SelectionKeys, KeysStepThroughTheChoices)
{
    const struct
    {
        const char *name;
        int key;
        int current;
        bool wrap;
        // next is the new selection, -1 meaning none; nullopt means the chart does not take the
        // key.
        std::optional<int> next;
    } cases[] = {
        {"right from nothing", Qt::Key_Right, -1, false, 0},
        {"left from nothing", Qt::Key_Left, -1, false, 3},
        {"right", Qt::Key_Right, 1, false, 2},
        {"right stops at the end", Qt::Key_Right, 3, false, 3},
        {"right wraps round a ring", Qt::Key_Right, 3, true, 0},
        {"left stops at the start", Qt::Key_Left, 0, false, 0},
        {"left wraps", Qt::Key_Left, 0, true, 3},
        {"home", Qt::Key_Home, 2, false, 0},
        {"end", Qt::Key_End, -1, false, 3},
        {"space selects the first", Qt::Key_Space, -1, false, 0},
        {"enter clears", Qt::Key_Return, 2, false, -1},
        {"escape clears", Qt::Key_Escape, 2, false, -1},
        // Nothing to clear: the key is left for the sheet or dialog around the chart.
        {"escape with nothing selected", Qt::Key_Escape, -1, false, std::nullopt},
        {"a key that is not the chart's", Qt::Key_A, 1, false, std::nullopt},
        {"a selection that no longer exists counts as none", Qt::Key_Right, 9, false, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(keyedSelection(c.key, c.current, 4, c.wrap), c.next) << c.name;
    // With zero choices no key is taken at all.
    EXPECT_EQ(keyedSelection(Qt::Key_Right, -1, 0, false), std::nullopt) << "nothing to choose from";
}
