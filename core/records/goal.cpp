// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/goal.h"

#include "records/budget.h"
#include "records/json_fields.h"
#include "records/record_json.h"

#include <algorithm>
#include <limits>

using namespace JsonFields;

namespace {

// A lenient read of a target date: any date or date-time text; only its calendar
// day is used. Anything else gives none rather than failing the goal.
std::optional<QDate> parseTargetDate(const std::optional<QString> &text)
{
    // Needs at least ten characters and a text Instant::parse accepts; only then are the first ten
    // characters read as an ISO date, and an invalid day still gives none.
    if (!text || text->size() < 10 || !Instant::parse(*text))
        return std::nullopt;
    const QDate date = QDate::fromString(text->left(10), Qt::ISODate);
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

} // namespace

double Goal::progress() const
{
    // Avoids dividing by zero or by a negative target.
    if (targetMinor < 1)
        return 0.0;
    // Over-saving reads as 1, and a negative saved amount as 0.
    return std::clamp(double(savedMinor) / double(targetMinor), 0.0, 1.0);
}

std::optional<int> Goal::monthsLeft(const QDate &today) const
{
    if (!targetDate)
        return std::nullopt;
    // Both end months count: with the target two months after today's month, 0 × 12 + 2 + 1 = 3.
    const int months = (targetDate->year() - today.year()) * 12
                       + (targetDate->month() - today.month()) + 1;
    // A past target gives zero or less, raised to 1, so monthlyNeeded never divides by zero and an
    // overdue goal asks for the whole gap at once.
    return std::max(months, 1);
}

std::optional<qint64> Goal::monthlyNeeded(const QDate &today) const
{
    const auto months = monthsLeft(today);
    if (!months || savedMinor >= targetMinor)
        return std::nullopt;
    const qint64 missing = targetMinor - savedMinor;
    // Rounds up: 1000 missing over 3 months gives (1000 + 2) / 3 = 334, and 3 × 334 covers the
    // gap. missing is positive because the reached case returned above.
    return (missing + *months - 1) / *months;
}

Goal Goal::copyWith(const Changes &c) const
{
    Goal g = *this;
    if (c.name)
        g.name = *c.name;
    g.targetMinor = c.targetMinor.value_or(targetMinor);
    g.savedMinor = c.savedMinor.value_or(savedMinor);
    if (c.currency)
        g.currency = *c.currency;
    // Checked first, so clearTargetDate wins even when targetDate is also set.
    if (c.clearTargetDate)
        g.targetDate.reset();
    else if (c.targetDate)
        g.targetDate = c.targetDate;
    g.icon = c.icon.value_or(icon);
    if (c.updatedAt)
        g.updatedAt = c.updatedAt;
    g.deleted = c.deleted.value_or(deleted);
    return g;
}

QString Goal::dateText(const QDate &date)
{
    // Reuses Budget::monthKey, so the year gets the same padding and sign handling.
    return Budget::monthKey(date) + u'-' + QString::number(date.day()).rightJustified(2, u'0');
}

void Goal::writeJson(JsonWriter &w) const
{
    w.beginObject();
    w.key(QLatin1String("id"));
    w.value(id);
    w.key(QLatin1String("walletId"));
    w.value(walletId);
    w.key(QLatin1String("name"));
    w.value(name);
    w.key(QLatin1String("targetMinor"));
    w.value(targetMinor);
    w.key(QLatin1String("savedMinor"));
    w.value(savedMinor);
    w.key(QLatin1String("currency"));
    w.value(currency);
    // The key is always written, as null when there is no date; fromJson reads null back as none.
    w.key(QLatin1String("targetDate"));
    if (targetDate)
        w.value(dateText(*targetDate));
    else
        w.null();
    w.key(QLatin1String("icon"));
    w.value(icon);
    w.key(QLatin1String("updatedAt"));
    w.value(updatedAt.value_or(Instant::epoch()).toIsoString());
    w.key(QLatin1String("deleted"));
    w.value(deleted);
    w.endObject();
}

QJsonObject Goal::toJson() const
{
    return RecordJson::toObject(*this);
}

Goal Goal::fromJson(const QJsonObject &o)
{
    return RecordJson::fromObject<Goal>(o);
}

Goal Goal::fromJson(const FlatJsonObject &o)
{
    Goal g;
    g.id = requiredText(o, QLatin1String("id"));
    g.walletId = requiredText(o, QLatin1String("walletId"));
    g.name = requiredText(o, QLatin1String("name"));
    g.targetMinor = requiredInteger(o, QLatin1String("targetMinor"));
    // A missing or null savedMinor reads as 0.
    g.savedMinor = optionalInteger(o, QLatin1String("savedMinor"));
    g.currency = requiredText(o, QLatin1String("currency"));
    const FlatJsonObject::Member *date = o.find(QLatin1String("targetDate"));
    // Only a string member is tried; a number, a null or an unreadable text gives no date instead
    // of failing the goal.
    g.targetDate = parseTargetDate(date && date->kind == FlatJsonObject::Kind::string
                                       ? std::optional<QString>(FlatJsonObject::text(*date))
                                       : std::nullopt);
    // Clamped before the cast, so a stored integer outside int range ends at the nearest int limit
    // instead of wrapping.
    g.icon = int(std::clamp<qint64>(optionalInteger(o, QLatin1String("icon")),
                                    std::numeric_limits<int>::min(),
                                    std::numeric_limits<int>::max()));
    g.updatedAt = optionalInstant(o, QLatin1String("updatedAt"));
    g.deleted = optionalBool(o, QLatin1String("deleted"));
    return g;
}
