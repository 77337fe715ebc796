// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How full a budget is, as spent / limit before clamping: the steps at which the budget bars
// change tone, kept here so that every screen and report that rates a budget agrees.
namespace BudgetSteps {
// From here a category card says half its budget is used (the total card has no such step).
inline constexpr double halfUsed = 0.5;
// From here a budget is close to its limit.
inline constexpr double nearLimit = 0.75;
// From here it is almost spent.
inline constexpr double almostOver = 0.9;
// From here it is over.
inline constexpr double overLimit = 1.0;
} // namespace BudgetSteps
