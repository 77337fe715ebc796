// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

// What a key does to a chart's selection among `count` choices, `current` being selected (-1:
// nothing): Right and Left step to the next and previous choice (from nothing, to the first and
// the last; with `wrap` round the ends, otherwise stopping there), Home and End go to the ends,
// Space and Enter select the first choice or clear the selection, Escape clears it. The answer is
// the new selection (-1: none), or nothing for a key the chart leaves alone, Escape included when
// nothing is selected, so that it goes on to close the sheet or dialog around the chart.
[[nodiscard]] std::optional<int> keyedSelection(int key, int current, int count, bool wrap);
