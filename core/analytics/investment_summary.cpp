// SPDX-License-Identifier: GPL-3.0-or-later
#include "analytics/investment_summary.h"

#include "analytics/bucket_total.h"
#include "analytics/bucket_total_sum.h"
#include "analytics/local_day.h"
#include "util/rounding.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <vector>

namespace {

// An investment move's instant and its index in the view, so only the newest few need to be read
// back from the view.
struct Move
{
    Instant at{};
    qsizetype position = 0;
};

} // namespace

InvestmentSummary InvestmentSummary::build(
    const QString &currency, const QDateTime &now, const TransactionView &transactions)
{
    InvestmentSummary s;
    if (!now.isValid())
        return s;
    const QDate today = now.toLocalTime().date();

    // Month bounds as instants, converted once: bounds[i] starts month i, bounds[12] ends the last.
    std::array<Instant, kMonths + 1> bounds{};
    // Bound i starts the month i − 11 from today's, so bound 11 starts now's month and bound 12
    // starts the next one.
    s.m_monthly.reserve(kMonths);
    for (int i = 0; i <= kMonths; ++i) {
        const QDateTime start = LocalDay::startOf(LocalDay::firstOfMonth(today, i - (kMonths - 1)));
        bounds[i] = Instant::fromDateTime(start);
        if (i < kMonths)
            s.m_monthly.append({start, 0});
    }
    // The last two bounds frame now's month.
    const Instant monthStart = bounds[kMonths - 1];
    const Instant monthEnd = bounds[kMonths];
    // Year bounds run from January 1 of today's year to January 1 of the next, at their first
    // local moments.
    const Instant yearStart = Instant::fromDateTime(LocalDay::startOf(QDate(today.year(), 1, 1)));
    const Instant yearEnd = Instant::fromDateTime(LocalDay::startOf(QDate(today.year() + 1, 1, 1)));

    QHash<QString, qsizetype> placeIndex; // trimmed, lower-cased merchant -> index in `places`
    QHash<QString, qsizetype> placeOfText; // merchant as stored -> index in `places`
    QList<InvestmentPlace> places;
    std::vector<Move> moves;
    qsizetype position = -1;
    for (const Transaction &t : transactions) {
        // position counts every transaction, the skipped ones too, so it indexes the view
        // directly.
        ++position;
        // The category first: most ids differ from an investment id in length alone, which
        // spares reading the currency text of every transaction.
        if (t.deleted || !BucketTotal::isInvestmentCategory(t.categoryId) || t.currency != currency)
            continue;
        moves.push_back({t.occurredAt, position});
        // Income in an investment category is a withdrawal: it joins the recent moves but none of
        // the put-in totals or places.
        if (t.type == TransactionType::income) {
            s.m_withdrawn = saturatingSum(s.m_withdrawn, t.amountMinor);
            continue;
        }
        // Refunds count negative, so they reduce what was put in.
        const qint64 amount
            = t.type == TransactionType::refund ? saturatingDifference(0, t.amountMinor) : t.amountMinor;
        const Instant at = t.occurredAt;
        if (monthStart <= at && at < monthEnd)
            s.m_thisMonth = saturatingSum(s.m_thisMonth, amount);
        if (yearStart <= at && at < yearEnd)
            s.m_thisYear = saturatingSum(s.m_thisYear, amount);
        if (bounds.front() <= at && at < bounds.back()) {
            // upper_bound finds the first bound after at, and the month is the one before it: an
            // instant exactly on bounds[3] lands in month 3.
            const auto next = std::upper_bound(bounds.begin(), bounds.end(), at);
            qint64 &month = s.m_monthly[std::distance(bounds.begin(), next) - 1].amount;
            month = saturatingSum(month, amount);
        }
        // The same merchant text recurs: look it up as stored before trimming and lower-casing.
        auto raw = placeOfText.constFind(t.merchant);
        // Looked up as stored, then by trimmed, lower-cased text, so " Broker" and "broker" share
        // one place.
        if (raw == placeOfText.constEnd()) {
            const QString name = t.merchant.trimmed();
            auto it = placeIndex.constFind(name.toLower());
            if (it == placeIndex.constEnd()) {
                it = placeIndex.insert(name.toLower(), places.size());
                places.append({name.isEmpty() ? QStringLiteral("Unnamed") : name, 0, 0});
            }
            raw = placeOfText.insert(t.merchant, *it);
        }
        InvestmentPlace &place = places[*raw];
        place.amount = saturatingSum(place.amount, amount);
        ++place.count;
        s.m_netInvested = saturatingSum(s.m_netInvested, amount);
    }

    // A stable sort keeps first-seen order for equal amounts; places at or below zero are dropped
    // after it.
    std::stable_sort(places.begin(), places.end(),
        [](const InvestmentPlace &a, const InvestmentPlace &b) { return a.amount > b.amount; });
    for (const InvestmentPlace &p : std::as_const(places)) {
        if (p.amount > 0)
            s.m_places.append(p);
    }

    // Newest first; moves at the same instant keep the order they were given in.
    const auto recentCount = std::min<std::size_t>(moves.size(), kRecent);
    // partial_sort is not stable, so position breaks ties between equal instants explicitly.
    std::partial_sort(moves.begin(), moves.begin() + recentCount, moves.end(),
        [](const Move &a, const Move &b) { return a.at != b.at ? a.at > b.at : a.position < b.position; });
    s.m_recent.reserve(recentCount);
    for (std::size_t i = 0; i < recentCount; ++i)
        s.m_recent.append(transactions.at(moves[i].position));
    return s;
}

qint64 InvestmentSummary::monthlyAverage() const
{
    qint64 sum = 0;
    int months = 0;
    // Months at or below zero are left out of both the sum and the count: months of 100, 0 and 200
    // average 150.
    for (const InvestmentMonth &m : m_monthly) {
        if (m.amount > 0) {
            sum = saturatingSum(sum, m.amount);
            ++months;
        }
    }
    // months is zero when no month is above zero, which returns 0 before dividing.
    return months == 0 ? 0 : roundHalfAwayFromZero(double(sum) / months);
}
