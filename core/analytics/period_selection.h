// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analytics/period_range.h"
#include "analytics/report_period.h"

#include <QDate>
#include <QDateTime>
#include <QHashFunctions>

#include <optional>

// A user's choice of period: a preset, or a custom range of days (both included).
// An immutable value that screens keep and compare.
class PeriodSelection
{
public:
    // A preset. Given `custom` it is a custom selection without dates, which resolves to
    // the single day of "now" (the picker always supplies dates; this only keeps bad input safe).
    explicit PeriodSelection(ReportPeriod period = ReportPeriod::thisMonth);
    // Days from `start` to `end`, both included; reversed days are put in order.
    [[nodiscard]] static PeriodSelection custom(QDate start, QDate end);

    [[nodiscard]] ReportPeriod period() const { return m_period; }
    // Present only for a custom selection.
    [[nodiscard]] const std::optional<QDate> &start() const { return m_start; }
    [[nodiscard]] const std::optional<QDate> &end() const { return m_end; }
    [[nodiscard]] bool isCustom() const { return m_period == ReportPeriod::custom; }

    // The concrete range at `now`: the custom days, or the preset's range.
    [[nodiscard]] PeriodRange range(const QDateTime &now) const;

    friend bool operator==(const PeriodSelection &, const PeriodSelection &) = default;

private:
    ReportPeriod m_period;
    std::optional<QDate> m_start;
    std::optional<QDate> m_end;
};

[[nodiscard]] size_t qHash(const PeriodSelection &selection, size_t seed = 0) noexcept;
