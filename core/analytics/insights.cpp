// SPDX-License-Identifier: GPL-3.0-or-later
#include "analytics/insights.h"

#include "analytics/bucket_total_sum.h"
#include "analytics/ledger_summary.h"
#include "analytics/local_day.h"
#include "analytics/spending_breakdown.h"
#include "categories/categories.h"
#include "money/currencies.h"
#include "money/money.h"
#include "util/rounding.h"

#include <QHash>

#include <algorithm>

namespace {

namespace Icons {
// One glyph per kind of insight; the category insights take the category's own icon instead.
const QString speed = QStringLiteral("speed");
const QString thumbUp = QStringLiteral("thumb_up");
const QString fire = QStringLiteral("local_fire_department");
const QString calendarCheck = QStringLiteral("event_available");
const QString storefront = QStringLiteral("storefront");
const QString savings = QStringLiteral("savings");
const QString warning = QStringLiteral("warning");
} // namespace Icons

// The calendar of now's month and the three summaries every insight reads.
struct Month
{
    // Today's day of the month, used as the count of elapsed days in the pace projection and in
    // the day thresholds of the other insights.
    int dayOfMonth = 0;
    int daysInMonth = 0;
    PeriodRange soFar; // the 1st to tomorrow's midnight
    LedgerSummary now; // over soFar
    LedgerSummary before; // the same days of last month, capped at its length
    LedgerSummary last; // the whole of last month
};

// Runs each insight rule in turn against one Month and collects what they add. It holds
// references, so the currency, the transactions and the Month must outlive it.
class InsightWriter
{
public:
    explicit InsightWriter(const QString &currency, const TransactionView &transactions, const Month &month)
        : m_currency(currency)
        , m_transactions(transactions)
        , m_month(month)
    { }

    // The call order here is the order of the returned list; each rule adds nothing or one
    // insight, except category movers, which can add two.
    [[nodiscard]] QList<Insight> build()
    {
        addPace();
        addCategoryMovers();
        addNoSpendDays();
        addFrequentMerchant();
        addIncomeKept();
        return m_out;
    }

private:
    // Compact money text in the wallet currency, shared by every message.
    [[nodiscard]] QString money(qint64 amount) const { return Money::compact(amount, m_currency); }

    void addPace()
    {
        const qint64 spent = m_month.now.netSpend();
        // Needs at least three elapsed days and some net spending; otherwise no pace insight is
        // added.
        if (m_month.dayOfMonth <= 2 || spent <= 0)
            return;
        // A linear projection: 300.00 spent by day 10 of a 30-day month gives 900.00.
        const qint64 projected = roundHalfAwayFromZero(double(spent) / m_month.dayOfMonth * m_month.daysInMonth);
        const qint64 lastSpend = m_month.last.netSpend();
        // With no spending last month there is nothing to compare against, so only the projection
        // is shown.
        if (lastSpend < 1) {
            m_out.append({Icons::speed,
                QStringLiteral("At this pace you'll spend about ") + money(projected) + QStringLiteral(" this month."),
                InsightTone::info});
            return;
        }
        const qint64 change = saturatingDifference(projected, lastSpend);
        // Relative change against last month's whole spend: projected 900 against 1000 gives 10%.
        const qint64 pct = roundHalfAwayFromZero(std::abs(double(change)) * 100.0 / double(lastSpend));
        // A change under 5% either way reads as the same as last month.
        if (pct < 5) {
            m_out.append({Icons::speed,
                QStringLiteral("You're on track to spend about the same as last month (") + money(lastSpend)
                    + QStringLiteral(")."),
                InsightTone::info});
            return;
        }
        // Past the 5% test the change is never zero, so anything not above zero means less.
        const bool less = change < 1;
        m_out.append({less ? Icons::thumbUp : Icons::speed,
            QStringLiteral("At this pace you'll spend about ") + money(projected) + QStringLiteral(" this month, ")
                + QString::number(pct) + (less ? QStringLiteral("% less") : QStringLiteral("% more"))
                + QStringLiteral(" than last month (") + money(lastSpend) + QStringLiteral(")."),
            less ? InsightTone::good : InsightTone::warning});
    }

    void addCategoryMovers()
    {
        // cur is this month so far, prev the same days last month, delta filled in below.
        struct Move
        {
            QString categoryId{};
            qint64 cur = 0;
            qint64 prev = 0;
            qint64 delta = 0;
        };
        // This month's categories in their order, then those only seen on last month's days.
        QList<Move> moves;
        // byCategory holds only amounts above zero, so a category missing on either side counts as
        // 0 there.
        for (const CategoryAmount &c : m_month.now.byCategory())
            moves.append({c.categoryId, c.amount, 0, 0});
        for (const CategoryAmount &c : m_month.before.byCategory()) {
            // A linear search per category, so this merge is quadratic in the number of
            // categories.
            const auto it
                = std::find_if(moves.begin(), moves.end(), [&](const Move &m) { return m.categoryId == c.categoryId; });
            if (it != moves.end())
                it->prev = c.amount;
            else
                moves.append({c.categoryId, 0, c.amount, 0});
        }

        // A mover changed by a fifth of what it was and by a tenth of the larger month's spending.
        const __int128 monthSpend = std::max(m_month.now.netSpend(), m_month.before.netSpend());
        const Move *up = nullptr;
        const Move *down = nullptr;
        // Pointers into moves stay valid because moves is no longer resized after this point.
        for (Move &m : moves) {
            m.delta = saturatingDifference(m.cur, m.prev);
            // The absolute change is taken in 128 bits, so negating the smallest qint64 or
            // multiplying by 5 or 10 cannot overflow.
            const __int128 size = m.delta < 0 ? -__int128(m.delta) : __int128(m.delta);
            // Both thresholds must hold: prev 100, cur 130, larger month 250 gives 30×5=150 ≥ 100
            // and 30×10=300 ≥ 250, so it qualifies. A new category uses 1 as its base.
            if (size * 5 < std::max<qint64>(m.prev, 1) || size * 10 < monthSpend)
                continue;
            // Only a category that had spending before can be "up"; only a real fall is "down".
            if (m.delta > 0 && m.prev > 0 && (!up || m.delta > up->delta))
                up = &m;
            if (m.delta < 0 && (!down || m.delta < down->delta))
                down = &m;
        }
        if (up) {
            // The id is resolved to the label and icon used in the message.
            const Category &c = Categories::byId(up->categoryId);
            m_out.append({c.icon,
                c.label + QStringLiteral(" is up ") + money(up->delta)
                    + QStringLiteral(" on the same days last month (") + money(up->cur) + QStringLiteral(" so far)."),
                InsightTone::warning});
        }
        if (down) {
            const Category &c = Categories::byId(down->categoryId);
            m_out.append({c.icon,
                QStringLiteral("Nice: ") + c.label + QStringLiteral(" is down ")
                    + money(saturatingDifference(0, down->delta)) + QStringLiteral(" on the same days last month."),
                InsightTone::good});
        }
    }

    void addNoSpendDays()
    {
        // With no transactions in the currency so far, no day is judged.
        if (m_month.now.count() < 1)
            return;
        const QList<BucketTotal> days = bucketTotals(m_currency, BreakdownBucket::day, m_month.soFar, m_transactions);
        int noSpendDays = 0;
        int streak = 0;
        bool streakOpen = true; // counting back from today, no spending seen yet
        // Walked from the last bucket backwards, so the streak counts back from the newest day.
        for (auto it = days.crbegin(); it != days.crend(); ++it) {
            // A day whose refunds outweigh its spending also counts as a no-spend day.
            const bool noSpend = it->netSpend() <= 0;
            if (noSpend)
                ++noSpendDays;
            // The streak stops at the first day with spending, while noSpendDays goes on counting
            // the earlier days.
            if (streakOpen && noSpend)
                ++streak;
            else
                streakOpen = false;
        }
        // A streak of two or more wins; otherwise the total is shown only after day 4. Today and
        // yesterday free but the day before not gives a streak of 2.
        if (streak >= 2) {
            m_out.append({Icons::fire,
                QString::number(streak) + QStringLiteral(" days in a row without spending. Keep it going!"),
                InsightTone::good});
        } else if (noSpendDays > 0 && m_month.dayOfMonth > 4) {
            m_out.append({Icons::calendarCheck,
                QString::number(noSpendDays)
                    + (noSpendDays == 1 ? QStringLiteral(" no-spend day") : QStringLiteral(" no-spend days"))
                    + QStringLiteral(" so far this month."),
                InsightTone::good});
        }
    }

    void addFrequentMerchant()
    {
        struct Merchant
        {
            QString name{};
            int count = 0;
            qint64 sum = 0;
        };
        QHash<QString, qsizetype> index; // lower-cased name -> position in `merchants`
        QHash<QString, qsizetype> ofText; // merchant as stored -> position, -1 for a blank one
        QList<Merchant> merchants;
        // Only this month's non-deleted expenses in the currency, investments left out, count as
        // merchant visits.
        for (const Transaction &t : m_transactions) {
            if (t.type != TransactionType::expense || t.deleted || !m_month.soFar.contains(t.occurredAt)
                || t.currency != m_currency || BucketTotal::isInvestmentCategory(t.categoryId))
                continue;
            // The same merchant text recurs: look it up as stored before trimming and lower-casing.
            auto raw = ofText.constFind(t.merchant);
            // On the first sight of this stored text it is trimmed and lower-cased, so "Cafe " and
            // "cafe" share one entry, named as first seen.
            if (raw == ofText.constEnd()) {
                const QString name = t.merchant.trimmed();
                qsizetype position = -1;
                if (!name.isEmpty()) {
                    auto it = index.constFind(name.toLower());
                    if (it == index.constEnd()) {
                        it = index.insert(name.toLower(), merchants.size());
                        merchants.append({name, 0, 0});
                    }
                    position = *it;
                }
                // Blank text is cached too, as -1, so it is trimmed only once.
                raw = ofText.insert(t.merchant, position);
            }
            if (*raw < 0)
                continue; // blank
            Merchant &m = merchants[*raw];
            ++m.count;
            // Only expense amounts are summed; refunds at a merchant are not subtracted.
            m.sum = saturatingSum(m.sum, t.amountMinor);
        }
        const Merchant *top = nullptr;
        // At least three visits are needed; a strictly larger count replaces, so on a tie the
        // merchant seen first wins.
        for (const Merchant &m : std::as_const(merchants)) {
            if (m.count >= 3 && (!top || m.count > top->count))
                top = &m;
        }
        if (top) {
            m_out.append({Icons::storefront,
                QStringLiteral("Most frequent: ") + top->name + QStringLiteral(", ") + QString::number(top->count)
                    + QStringLiteral(" times this month (") + money(top->sum) + QStringLiteral(")."),
                InsightTone::info});
        }
    }

    void addIncomeKept()
    {
        const LedgerSummary &s = m_month.now;
        // Without income there is no share to report.
        if (s.income() <= 0)
            return;
        // Kept is income less net spend less invested, worked in 128 bits and then clamped: 2000 −
        // 1200 − 300 gives 500.
        const qint64 kept = clampedAmount(__int128(s.income()) - s.netSpend() - s.invested());
        // A positive share is shown only after day 9: 500 of 2000 reads 25%.
        if (kept > 0 && m_month.dayOfMonth > 9) {
            const qint64 pct = roundHalfAwayFromZero(double(kept) * 100.0 / double(s.income()));
            m_out.append({Icons::savings,
                QStringLiteral("You've kept ") + QString::number(pct)
                    + QStringLiteral("% of this month's income so far."),
                InsightTone::good});
        } else if (kept < 0) {
            // An overdraw is shown on any day of the month, written as a positive amount.
            m_out.append({Icons::warning,
                QStringLiteral("Spending and investing are ") + money(saturatingDifference(0, kept))
                    + QStringLiteral(" more than this month's income."),
                InsightTone::warning});
        }
    }

    // These refer to the caller's data and live only as long as the writer inside buildInsights.
    const QString &m_currency;
    const TransactionView &m_transactions;
    const Month &m_month;
    QList<Insight> m_out;
};

} // namespace

QList<Insight> buildInsights(const QString &currency, const QDateTime &now, const TransactionView &transactions)
{
    // An invalid now or an unsupported currency yields no insights at all.
    if (!now.isValid() || !Currencies::isSupported(currency))
        return {};
    const QDate today = now.toLocalTime().date();
    const QDate lastMonthFirst = LocalDay::firstOfMonth(today, -1);
    // Last month's window is capped at its length: on Mar 31 it ends on the last day of February.
    const int sameDay = std::min(today.day(), lastMonthFirst.daysInMonth());
    const PeriodRange soFar = PeriodRange::days(LocalDay::firstOfMonth(today), today);
    // Three summaries each walk the transactions once; the no-spend and merchant rules walk them
    // again.
    const Month month{
        today.day(),
        today.daysInMonth(),
        soFar,
        LedgerSummary::build(currency, soFar, transactions),
        LedgerSummary::build(
            currency, PeriodRange::days(lastMonthFirst, lastMonthFirst.addDays(sameDay - 1)), transactions),
        LedgerSummary::build(
            currency, PeriodRange::monthRange(lastMonthFirst.year(), lastMonthFirst.month()), transactions),
    };
    // A temporary writer: its references to month and to the arguments stay valid for the whole
    // build call.
    return InsightWriter(currency, transactions, month).build();
}
