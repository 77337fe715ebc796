// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>

#include <compare>
#include <optional>

// A point in time in UTC with microsecond resolution, as records hold it.
class Instant
{
public:
    constexpr Instant() = default;

    [[nodiscard]] static constexpr Instant fromMicroseconds(qint64 us) { return Instant(us); }
    [[nodiscard]] static constexpr Instant fromMilliseconds(qint64 ms) { return Instant(ms * 1000); }
    [[nodiscard]] static Instant fromDateTime(const QDateTime &dt);
    [[nodiscard]] static constexpr Instant epoch() { return Instant(0); }

    // Reads ISO-8601 date-time text. A text without a zone designator is local time.
    // Accepts a date alone, "T" or a blank before the time, seconds and up to nine
    // fraction digits optional, and "Z" or a +HH:MM / +HHMM / +HH offset.
    [[nodiscard]] static std::optional<Instant> parse(QStringView text);

    [[nodiscard]] constexpr qint64 microseconds() const { return m_us; }
    [[nodiscard]] constexpr qint64 milliseconds() const
    {
        // Floor division so that instants before the epoch round down too.
        return m_us >= 0 ? m_us / 1000 : -((-m_us + 999) / 1000);
    }
    [[nodiscard]] QDateTime toUtc() const;
    [[nodiscard]] QDateTime toLocal() const;

    // YYYY-MM-DDTHH:MM:SS.mmmZ, with three more digits when the microseconds are not zero.
    [[nodiscard]] QString toIsoString() const;

    [[nodiscard]] constexpr Instant addMicroseconds(qint64 us) const { return Instant(m_us + us); }

    constexpr auto operator<=>(const Instant &) const = default;

private:
    constexpr explicit Instant(qint64 us) : m_us(us) {}
    qint64 m_us = 0;
};
