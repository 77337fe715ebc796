// SPDX-License-Identifier: GPL-3.0-or-later
#include "analytics/subscription_detection.h"

#include "analytics/merchant_key.h"
#include "analytics/bucket_total.h"
#include "categories/categories.h"
#include "time/local_offsets.h"

#include <QDate>
#include <QHash>
#include <QTime>
#include <QVarLengthArray>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

constexpr qint64 kMicrosPerDay = 86'400LL * 1'000'000;
// Charges in this category are subscriptions by the user's own word, so two suffice.
constexpr QStringView kSubscriptionsCategory = u"subscriptions";

struct GroupKey
{
    QString merchantKey{};
    QString currency{};
    friend bool operator==(const GroupKey &, const GroupKey &) = default;
};

size_t qHash(const GroupKey &key, size_t seed = 0) noexcept
{
    return qHashMulti(seed, key.merchantKey, key.currency);
}

struct Group
{
    GroupKey key{};
    std::vector<const Transaction *> charges{};
};

struct Charge
{
    const Transaction *transaction = nullptr;
    QDate day{};
};

// Whether `difference` is more than numerator/denominator of `base` (both not negative),
// exactly: a border case such as 210 against 35 % of 600 must not hinge on how a
// decimal fraction rounds in binary.
bool exceedsShare(qint64 difference, qint64 base, int numerator, int denominator)
{
#if defined(__SIZEOF_INT128__)
    return static_cast<__int128>(difference) * denominator > static_cast<__int128>(base) * numerator;
#else
    return static_cast<long double>(difference) * denominator > static_cast<long double>(base) * numerator;
#endif
}

qint64 distance(qint64 a, qint64 b)
{
    return a > b ? a - b : b - a;
}

// `time` on `date` in local time. A time that a daylight-saving change skips gets the
// offset in force before the change, so it lands as far past the change as it was
// meant to be past its start (2:30 in a one-hour gap becomes 3:30), as a calendar would.
QDateTime localDateTime(QDate date, QTime time)
{
    const QDateTime plain(date, time, Qt::LocalTime);
    if (plain.isValid())
        return plain;
    const QDateTime dayBefore(date.addDays(-1), time, Qt::LocalTime);
    const int offsetSeconds = dayBefore.isValid() ? dayBefore.offsetFromUtc() : date.startOfDay().offsetFromUtc();
    const qint64 ms = QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch() - qint64(offsetSeconds) * 1000;
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime);
}

// The subscription behind one merchant's charges in one currency, if they recur.
std::optional<DetectedSubscription> subscriptionOf(Group &group, Instant now, std::vector<Charge> &kept,
                                                   std::vector<qint64> &numbers)
{
    // Oldest first, equal times in input order. The store hands transactions newest first;
    // then reversing, and turning runs of equal times back, gives that order without a sort.
    auto &charges = group.charges;
    const auto earlier = [](const Transaction *a, const Transaction *b) { return a->occurredAt < b->occurredAt; };
    const auto later = [](const Transaction *a, const Transaction *b) { return a->occurredAt > b->occurredAt; };
    if (std::is_sorted(charges.begin(), charges.end(), later)) {
        std::reverse(charges.begin(), charges.end());
        for (auto run = charges.begin(); run != charges.end();) {
            const auto runEnd = std::find_if(run, charges.end(), [&](const Transaction *t) {
                return t->occurredAt != (*run)->occurredAt;
            });
            std::reverse(run, runEnd);
            run = runEnd;
        }
    } else {
        std::stable_sort(charges.begin(), charges.end(), earlier);
    }

    // One charge per local day: the day's earliest stands for it.
    kept.clear();
    const LocalOffsets offsets(group.charges.front()->occurredAt, group.charges.back()->occurredAt);
    for (const Transaction *t : group.charges) {
        const QDate day = offsets.dateOf(t->occurredAt);
        if (kept.empty() || kept.back().day != day)
            kept.push_back({t, day});
    }
    if (kept.size() < 2)
        return std::nullopt;

    numbers.clear();
    for (size_t i = 1; i < kept.size(); ++i)
        numbers.push_back(kept[i - 1].day.daysTo(kept[i].day));
    const std::optional<BillingPeriod> period = BillingPeriods::periodOf(numbers);
    if (!period)
        return std::nullopt;

    const bool markedAsSubscription = std::any_of(kept.begin(), kept.end(), [](const Charge &c) {
        return c.transaction->categoryId == kSubscriptionsCategory;
    });
    const size_t minimumCharges = *period == BillingPeriod::yearly || markedAsSubscription ? 2 : 3;
    if (kept.size() < minimumCharges)
        return std::nullopt;

    // Steady price: every charge within 35 % of the median (the upper middle one for an
    // even count).
    numbers.clear();
    for (const Charge &c : kept)
        numbers.push_back(c.transaction->amountMinor);
    std::sort(numbers.begin(), numbers.end());
    const qint64 median = numbers[numbers.size() / 2];
    for (const qint64 amount : numbers) {
        if (exceedsShare(distance(amount, median), median, 35, 100))
            return std::nullopt;
    }

    // The next charge is a whole number of calendar days on, at the same wall-clock
    // minute; it is overdue for good once the grace, counted in 24-hour steps, has run out.
    const Transaction &latest = *kept.back().transaction;
    const QDateTime latestLocal = latest.occurredAt.toLocal();
    const QDateTime nextDate = localDateTime(latestLocal.date().addDays(BillingPeriods::days(*period)),
                                             QTime(latestLocal.time().hour(), latestLocal.time().minute()));
    const Instant graceEnd =
        Instant::fromDateTime(nextDate).addMicroseconds(BillingPeriods::graceDays(*period) * kMicrosPerDay);
    if (graceEnd < now)
        return std::nullopt;

    DetectedSubscription found;
    found.key = merchantKey(latest.merchant);
    found.name = latest.merchant.trimmed();
    found.currency = latest.currency;
    found.amountMinor = latest.amountMinor;
    const qint64 previous = kept[kept.size() - 2].transaction->amountMinor;
    if (exceedsShare(distance(latest.amountMinor, previous), previous, 2, 100))
        found.previousAmountMinor = previous;
    found.period = *period;
    found.nextDate = nextDate;
    return found;
}

} // namespace

QList<DetectedSubscription> detectSubscriptions(const TransactionView &transactions, Instant now,
                                                const QSet<QString> &dismissed)
{
    std::vector<Group> groups;
    QHash<GroupKey, size_t> groupIndex;
    // Ledgers repeat the same merchant texts, so each distinct text (and currency) is
    // keyed and grouped once; every other charge costs one lookup by its text.
    struct TextSlot
    {
        QString currency;
        qsizetype group; // -1: not a charge that can recur (empty or dismissed key)
    };
    QHash<QString, QVarLengthArray<TextSlot, 1>> byText;
    for (const Transaction &t : transactions) {
        // Amounts are positive in the ledger; anything else is not a charge.
        if (t.deleted || t.type != TransactionType::expense || t.amountMinor <= 0)
            continue;
        if (BucketTotal::isInvestmentCategory(t.categoryId))
            continue;
        auto &seen = byText[t.merchant];
        const auto slot = std::find_if(seen.cbegin(), seen.cend(),
                                       [&](const TextSlot &s) { return s.currency == t.currency; });
        qsizetype group = -1;
        if (slot != seen.cend()) {
            group = slot->group;
        } else {
            QString key = merchantKey(t.merchant);
            if (!key.isEmpty() && !dismissed.contains(key)) {
                GroupKey groupKey{std::move(key), t.currency};
                const auto it = groupIndex.constFind(groupKey);
                if (it != groupIndex.cend()) {
                    group = qsizetype(*it);
                } else {
                    group = qsizetype(groups.size());
                    groupIndex.insert(groupKey, groups.size());
                    groups.push_back(Group{std::move(groupKey), {}});
                }
            }
            seen.append({t.currency, group});
        }
        if (group >= 0)
            groups[size_t(group)].charges.push_back(&t);
    }

    QList<DetectedSubscription> found;
    std::vector<Charge> kept;
    std::vector<qint64> numbers;
    for (Group &group : groups) {
        if (group.charges.size() < 2)
            continue;
        if (std::optional<DetectedSubscription> subscription = subscriptionOf(group, now, kept, numbers))
            found.append(std::move(*subscription));
    }
    std::stable_sort(found.begin(), found.end(), [](const DetectedSubscription &a, const DetectedSubscription &b) {
        return a.nextDate.toMSecsSinceEpoch() < b.nextDate.toMSecsSinceEpoch();
    });
    return found;
}

qint64 monthlyTotal(const QList<DetectedSubscription> &subscriptions)
{
    qint64 total = 0;
    for (const DetectedSubscription &s : subscriptions) {
        // Saturates rather than wrapping on absurd amounts.
        if (qAddOverflow(total, s.monthlyMinor(), &total))
            return s.monthlyMinor() > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    }
    return total;
}
