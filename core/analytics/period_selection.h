// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analytics/period_range.h"
#include "analytics/report_period.h"

#include <QDate>
#include <QDateTime>
#include <QHashFunctions>
#include <QObject>
#include <QString>

#include <optional>

// A user's choice of period: a preset, or a custom range of days (both included).
// An immutable value that screens keep, compare and hand on whole; QML holds it as a
// `periodSelection` and reads the properties below.
class PeriodSelection
{
    Q_GADGET
    // ReportPeriod's value: 0 all time, 1 today, 2 this week, 3 this month, 4 last month,
    // 5 last three months, 6 this year, 7 custom.
    Q_PROPERTY(int kind READ kind CONSTANT)
    // The preset's label; "Custom range" for chosen days.
    Q_PROPERTY(QString label READ label CONSTANT)
    // The label, or the chosen days of a custom range ("3 – 9 Mar 2025").
    Q_PROPERTY(QString title READ title CONSTANT)
    // The first and last chosen day of a custom range; invalid dates for a preset.
    Q_PROPERTY(QDate start READ firstDay CONSTANT)
    Q_PROPERTY(QDate end READ lastDay CONSTANT)
    Q_PROPERTY(bool custom READ isCustom CONSTANT)
    Q_PROPERTY(bool allTime READ isAllTime CONSTANT)

public:
    // A preset. Given `custom` it is a custom selection without dates, which resolves to
    // the single day of "now" (the picker always supplies dates; this only keeps bad input safe).
    explicit PeriodSelection(ReportPeriod period = ReportPeriod::thisMonth);
    // Days from `start` to `end`, both included; reversed days are put in order.
    [[nodiscard]] static PeriodSelection custom(QDate start, QDate end);
    // A preset from ReportPeriod's value, as QML and settings carry it. A value that names no
    // preset (custom, which needs its days, or a number outside the enumeration) reads as this
    // month, the screens' usual default: the one rule for a bad value.
    [[nodiscard]] static PeriodSelection preset(int kind);

    [[nodiscard]] ReportPeriod period() const { return m_period; }
    // Present only for a custom selection.
    [[nodiscard]] const std::optional<QDate> &start() const { return m_start; }
    [[nodiscard]] const std::optional<QDate> &end() const { return m_end; }
    [[nodiscard]] bool isCustom() const { return m_period == ReportPeriod::custom; }
    [[nodiscard]] bool isAllTime() const { return m_period == ReportPeriod::allTime; }

    [[nodiscard]] int kind() const { return int(m_period); }
    [[nodiscard]] QString label() const;
    [[nodiscard]] QString title() const;
    [[nodiscard]] QDate firstDay() const { return m_start.value_or(QDate()); }
    [[nodiscard]] QDate lastDay() const { return m_end.value_or(QDate()); }

    // The concrete range at `now`: the custom days, or the preset's range.
    [[nodiscard]] PeriodRange range(const QDateTime &now) const;
    // The days the selection covers at `now`, for subtitles ("1 – 31 Mar 2025",
    // "Everything recorded"). "Now" is the caller's, so a preset follows the calendar.
    [[nodiscard]] Q_INVOKABLE QString dates(const QDateTime &now) const;

    friend bool operator==(const PeriodSelection &, const PeriodSelection &) = default;

private:
    ReportPeriod m_period;
    std::optional<QDate> m_start;
    std::optional<QDate> m_end;
};

[[nodiscard]] size_t qHash(const PeriodSelection &selection, size_t seed = 0) noexcept;
