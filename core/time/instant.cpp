// SPDX-License-Identifier: GPL-3.0-or-later
#include "time/instant.h"

#include <QTimeZone>

#include <array>

namespace {

constexpr qint64 kMicrosPerSecond = 1'000'000;
constexpr qint64 kMicrosPerDay = 86'400 * kMicrosPerSecond;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
constexpr qint64 daysFromCivil(qint64 y, unsigned m, unsigned d)
{
    // January and February count as months 13 and 14 of the year before, so the leap day falls at
    // the end of the counted year.
    y -= m <= 2;
    // Eras are 400-year blocks. The adjustment rounds toward minus infinity for years before 0,
    // where plain division would round toward zero.
    const qint64 era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Day of the year counted from 1 March: 1 March gives 0 and 1 January gives 306.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is the day count from 0000-03-01 to 1970-01-01, so daysFromCivil(1970, 1, 1) is 0.
    return era * 146097 + static_cast<qint64>(doe) - 719468;
}

struct Civil
{
    qint64 year;
    unsigned month;
    unsigned day;
};

constexpr Civil civilFromDays(qint64 z)
{
    z += 719468;
    // This undoes daysFromCivil, with the same floor division for days before the year 0.
    const qint64 era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const qint64 y = static_cast<qint64>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // Months 1 and 2 belong to the next calendar year, since the counted year begins in March.
    return {y + (m <= 2), m, d};
}

void appendPadded(QString &out, qint64 value, int width)
{
    // Digits are collected least significant first, then written out in reverse after the zero
    // padding: 7 with width 2 gives "07".
    std::array<QChar, 20> buf{};
    int n = 0;
    do {
        buf[n++] = QChar(u'0' + static_cast<char16_t>(value % 10));
        value /= 10;
    } while (value > 0 && n < 20);
    for (int i = n; i < width; ++i)
        out.append(u'0');
    while (n > 0)
        out.append(buf[--n]);
}

// A tiny cursor over the text being parsed.
class Reader
{
public:
    explicit Reader(QStringView text) : m_text(text) {}

    [[nodiscard]] bool atEnd() const { return m_pos >= m_text.size(); }
    [[nodiscard]] QChar peek() const { return atEnd() ? QChar() : m_text[m_pos]; }
    bool take(QChar c)
    {
        if (peek() != c)
            return false;
        ++m_pos;
        return true;
    }
    // Exactly `count` digits.
    bool digits(int count, int &value)
    {
        // Fails on the first non-digit, with the cursor left where it stopped.
        value = 0;
        for (int i = 0; i < count; ++i) {
            const QChar c = peek();
            if (c < u'0' || c > u'9')
                return false;
            value = value * 10 + (c.unicode() - u'0');
            ++m_pos;
        }
        return true;
    }
    // One or more digits, at most `max`; returns how many were read.
    int digitRun(int max, qint64 &value)
    {
        // Digits beyond `max` are left unread, so in `parse` a tenth fraction digit makes the
        // final `atEnd` check fail.
        value = 0;
        int n = 0;
        while (n < max) {
            const QChar c = peek();
            if (c < u'0' || c > u'9')
                break;
            value = value * 10 + (c.unicode() - u'0');
            ++m_pos;
            ++n;
        }
        return n;
    }

private:
    QStringView m_text;
    qsizetype m_pos = 0;
};

int daysInMonth(int year, int month)
{
    static constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && QDate::isLeapYear(year))
        return 29;
    // `month` must be 1 to 12; `parse` checks the range before calling.
    return kDays[month - 1];
}

} // namespace

Instant Instant::fromDateTime(const QDateTime &dt)
{
    // QDateTime holds milliseconds, so the microsecond part is always zero.
    return Instant(dt.toMSecsSinceEpoch() * 1000);
}

QDateTime Instant::toUtc() const
{
    // `milliseconds()` loses the sub-millisecond part, so the QDateTime is rounded to a whole
    // millisecond.
    return QDateTime::fromMSecsSinceEpoch(milliseconds(), Qt::UTC);
}

QDateTime Instant::toLocal() const
{
    return QDateTime::fromMSecsSinceEpoch(milliseconds(), Qt::LocalTime);
}

QString Instant::toIsoString() const
{
    // C++ division rounds toward zero, so a negative remainder is moved into the day before. Minus
    // one microsecond gives day -1, rest 86399999999, which prints as 1969-12-31T23:59:59.999999Z.
    qint64 days = m_us / kMicrosPerDay;
    qint64 rest = m_us % kMicrosPerDay;
    if (rest < 0) {
        rest += kMicrosPerDay;
        --days;
    }
    const Civil c = civilFromDays(days);
    const qint64 secs = rest / kMicrosPerSecond;
    const qint64 micros = rest % kMicrosPerSecond;

    QString out;
    out.reserve(27);
    appendPadded(out, c.year, 4);
    out.append(u'-');
    appendPadded(out, c.month, 2);
    out.append(u'-');
    appendPadded(out, c.day, 2);
    out.append(u'T');
    appendPadded(out, secs / 3600, 2);
    out.append(u':');
    appendPadded(out, (secs / 60) % 60, 2);
    out.append(u':');
    appendPadded(out, secs % 60, 2);
    out.append(u'.');
    // Milliseconds are always written. Three more digits follow only when there are leftover
    // microseconds: 1500 µs gives ".001500" and 1000 µs gives ".001".
    appendPadded(out, micros / 1000, 3);
    if (micros % 1000 != 0)
        appendPadded(out, micros % 1000, 3);
    out.append(u'Z');
    return out;
}

std::optional<Instant> Instant::parse(QStringView text)
{
    // The date must be exactly YYYY-MM-DD, with four-digit years only.
    Reader r(text.trimmed());
    int year = 0, month = 0, day = 0;
    if (!r.digits(4, year) || !r.take(u'-') || !r.digits(2, month) || !r.take(u'-')
        || !r.digits(2, day))
        return std::nullopt;
    // The day is checked against the real month length, leap years included, so 2023-02-29 is
    // refused.
    if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
        return std::nullopt;

    int hour = 0, minute = 0, second = 0;
    qint64 micros = 0;
    bool hasZone = false;
    qint64 offsetSeconds = 0;

    // The time may follow "T", "t" or a blank. A date alone is read as local midnight.
    if (r.take(u'T') || r.take(u't') || r.take(u' ')) {
        if (!r.digits(2, hour) || !r.take(u':') || !r.digits(2, minute))
            return std::nullopt;
        if (r.take(u':')) {
            if (!r.digits(2, second))
                return std::nullopt;
            // Either "." or "," may start the fraction.
            if (r.take(u'.') || r.take(u',')) {
                qint64 fraction = 0;
                const int n = r.digitRun(9, fraction);
                if (n == 0)
                    return std::nullopt;
                // The fraction is scaled to microseconds: ".5" gives 500000 and ".123456789" gives
                // 123456, with the rest dropped rather than rounded.
                for (int i = n; i < 6; ++i)
                    fraction *= 10;
                for (int i = 6; i < n; ++i)
                    fraction /= 10;
                micros = fraction;
            }
        }
        // A leap second (":60") is refused.
        if (hour > 23 || minute > 59 || second > 59)
            return std::nullopt;
        if (r.take(u'Z') || r.take(u'z')) {
            hasZone = true;
        } else if (r.peek() == u'+' || r.peek() == u'-') {
            const bool negative = r.peek() == u'-';
            r.take(r.peek());
            int oh = 0, om = 0;
            if (!r.digits(2, oh))
                return std::nullopt;
            if (r.take(u':')) {
                if (!r.digits(2, om))
                    return std::nullopt;
            } else if (!r.atEnd() && !r.digits(2, om)) {
                return std::nullopt;
            }
            if (oh > 23 || om > 59)
                return std::nullopt;
            hasZone = true;
            // The offset is subtracted below, so "12:00+02:00" becomes 10:00 UTC.
            offsetSeconds = (negative ? -1 : 1) * (oh * 3600 + om * 60);
        }
    }
    if (!r.atEnd())
        return std::nullopt;

    // An explicit zone is worked out arithmetically, without QDateTime.
    if (hasZone) {
        const qint64 days = daysFromCivil(year, unsigned(month), unsigned(day));
        const qint64 secs = days * 86'400 + hour * 3600 + minute * 60 + second - offsetSeconds;
        return Instant(secs * kMicrosPerSecond + micros);
    }
    // Local wall-clock time: let Qt resolve the zone's offset (and gaps) for that moment.
    const QDateTime local(QDate(year, month, day), QTime(hour, minute, second), Qt::LocalTime);
    if (!local.isValid())
        return std::nullopt;
    // Fraction digits are added after the millisecond conversion, so they are not lost as in
    // `fromDateTime`.
    return Instant(local.toMSecsSinceEpoch() * 1000 + micros);
}
