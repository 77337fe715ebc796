// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analytics/period_selection.h"
#include "overview_prefs/glance_tile.h"

#include <QColor>
#include <QDate>
#include <QString>

#include <utility>

// The dashboard's own wording and small rules, kept apart from the model so tables can test them.
namespace HomeTexts {

// "Good morning" (0-11), "Good afternoon" (12-16) or "Good evening" (17-23), with ", " and the
// first word of the trimmed display name when there is one.
[[nodiscard]] QString greeting(int hour, const QString &displayName);

// "<wallet> dashboard", or empty for no wallet or an unnamed one.
[[nodiscard]] QString walletLine(const QString &walletName);

// The hero card's diagonal gradient for a wallet colour index (any integer; taken modulo 8).
[[nodiscard]] std::pair<QColor, QColor> heroGradient(int colorIndex);

// Two columns from 820 px of width, and only for a wallet with transactions.
inline constexpr qreal kWideFrom = 820;
[[nodiscard]] inline bool wideLayout(qreal width, bool hasTransactions) { return hasTransactions && width >= kWideFrom; }

// "N transaction" or "N transactions".
[[nodiscard]] QString transactionCount(qint64 count);

// A subscription's next charge from Home: "late", "today", "in 3 d", or "Mar 9" beyond a week.
[[nodiscard]] QString dueLabel(qint64 days, QDate date);

} // namespace HomeTexts

// What each glance tile shows and totals.
namespace GlanceTileInfo {

[[nodiscard]] QString caption(GlanceTile tile);
[[nodiscard]] QString icon(GlanceTile tile);
// The theme role the tile is tinted with ("expense", "accent", ...).
[[nodiscard]] QString tone(GlanceTile tile);
// The period the tile totals on `today`: yesterday is a one-day custom period.
[[nodiscard]] PeriodSelection period(GlanceTile tile, QDate today);

} // namespace GlanceTileInfo
