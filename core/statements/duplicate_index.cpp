// SPDX-License-Identifier: GPL-3.0-or-later
#include "statements/duplicate_index.h"

#include <algorithm>

namespace {

// One day in microseconds, the width of each bucket that utcDay returns.
constexpr qint64 kMicrosecondsPerDay = 86'400'000'000LL;

// The UTC day an instant falls in; a local day overlaps two or three of them.
qint64 utcDay(Instant at)
{
    const qint64 us = at.microseconds();
    // This rounds toward negative infinity, so instants before the epoch land on the right day: at
    // -1 µs, truncating division would give day 0, while this gives -((1 + D - 1) / D) = -1.
    return us >= 0 ? us / kMicrosecondsPerDay : -((-us + kMicrosecondsPerDay - 1) / kMicrosecondsPerDay);
}

} // namespace

// Only live records of `walletId` are kept. m_live maps a slot's place back to a record index, and
// m_records points into `stored`, which is why the view must outlive the index.
DuplicateIndex::DuplicateIndex(const TransactionView &stored, const QString &walletId) : m_records(stored.records())
{
    for (const qint32 i : stored.indices()) {
        const Transaction &t = m_records->at(i);
        if (t.deleted || t.walletId != walletId)
            continue;
        // The place is taken before the append, so it is exactly where `i` lands in m_live.
        m_byDayAndAmount.push_back({utcDay(t.occurredAt), t.amountMinor, qint32(m_live.size())});
        m_live.append(i);
    }
    // Ordering by (day, amount, place) puts each day-and-amount run together, with the run in list
    // order.
    std::sort(m_byDayAndAmount.begin(), m_byDayAndAmount.end());
}

const QList<qint32> &DuplicateIndex::citing(const QString &reference) const
{
    // The index is built once, on the first call, into a mutable member. It maps the upper-cased
    // word after each "ref" (any case) to record indices. For example, "Paid REF ab12" gives the
    // key "AB12", and a trailing "ref" with no word after it cites nothing.
    if (!m_byReference) {
        m_byReference.emplace();
        for (const qint32 i : m_live) {
            const QString &note = m_records->at(i).note;
            if (!note.contains(u"ref", Qt::CaseInsensitive))
                continue;
            // Only plain spaces separate words here.
            const QList<QStringView> words = QStringView(note).split(u' ', Qt::SkipEmptyParts);
            for (qsizetype w = 0; w + 1 < words.size(); ++w) {
                if (words.at(w).compare(u"ref", Qt::CaseInsensitive) == 0)
                    (*m_byReference)[words.at(w + 1).toString().toUpper()].append(i);
            }
        }
    }
    // This gives the returned reference something to bind to when the key is absent.
    static const QList<qint32> none;
    // The key is upper-cased so that look-ups ignore case, as the keys do.
    const auto it = m_byReference->constFind(reference.toUpper());
    return it == m_byReference->constEnd() ? none : *it;
}

std::optional<DuplicateFinding> DuplicateIndex::find(qint64 amountMinor, const QString &merchant,
                                                     const std::optional<QString> &reference, TransactionType type,
                                                     const LocalDayTimes::Day &day) const
{
    // The reference pass only ends the search when it finds a match by reference. Any other
    // finding falls through to the day-and-amount pass.
    if (reference && !reference->isEmpty()) {
        // A reference with blanks cannot be looked up by word; it is compared with every note.
        const QList<qint32> &cited = reference->contains(u' ') ? m_live : citing(*reference);
        if (!cited.isEmpty()) {
            auto found = findDuplicateOnDay(amountMinor, TransactionView(m_records, cited), merchant, reference, type, day.start,
                                            day.end);
            if (found && found->reason == DuplicateReason::reference)
                return found;
        }
    }
    QList<qint32> sameDay;
    // day.end is exclusive, hence the -1 µs. A local day from 22:00 UTC on day 100 to 22:00 UTC on
    // day 101 scans days 100 and 101.
    for (qint64 d = utcDay(day.start); d <= utcDay(day.end.addMicroseconds(-1)); ++d) {
        // Places are never negative, so place 0 finds the first slot of that day and amount.
        auto it = std::lower_bound(m_byDayAndAmount.cbegin(), m_byDayAndAmount.cend(), Slot{d, amountMinor, 0});
        for (; it != m_byDayAndAmount.cend() && it->day == d && it->amountMinor == amountMinor; ++it)
            sameDay.append(it->place);
    }
    if (sameDay.isEmpty())
        return std::nullopt;
    // In list order, as the search would meet them.
    std::sort(sameDay.begin(), sameDay.end());
    // Sorted places turn back into record indices in list order, because m_live is in list order.
    for (qint32 &k : sameDay)
        k = m_live.at(k);
    // No reference is passed here, because the reference pass has already run.
    return findDuplicateOnDay(amountMinor, TransactionView(m_records, sameDay), merchant, std::nullopt, type, day.start,
                              day.end);
}
