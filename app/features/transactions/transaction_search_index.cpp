// SPDX-License-Identifier: GPL-3.0-or-later
#include "transaction_search_index.h"

#include "analytics/local_day.h"
#include "analytics/period_range.h"
#include "categories/categories.h"

#include <QHash>

void TransactionSearchIndex::rebuild(const QList<Transaction> &records, const TransactionView &view)
{
    // Only a pointer is kept, and entries hold indexes into it, so `records` must outlive this
    // index and stay unchanged until the next rebuild.
    m_records = &records;
    m_entries.clear();
    m_entries.reserve(view.size());
    m_categoryIds.clear();
    // Gives each distinct category id a slot in order of first appearance; for example ids A, B, A
    // get slots 0, 1, 0.
    QHash<QString, qint32> slotOf;
    const Transaction *base = records.constData();
    for (const Transaction &t : view) {
        auto slot = slotOf.constFind(t.categoryId);
        if (slot == slotOf.constEnd()) {
            slot = slotOf.insert(t.categoryId, qint32(m_categoryIds.size()));
            m_categoryIds.append(t.categoryId);
        }
        // The record index is worked out by pointer subtraction, so every transaction in `view`
        // must be an element of `records` itself.
        m_entries.append(Entry{qint32(&t - base), *slot, julianDayOf(t.occurredAt), lowered(t.merchant),
                               lowered(t.note)});
    }
}

QList<qint32> TransactionSearchIndex::filter(const TransactionFilter &filter, const PeriodRange &range) const
{
    const QString needle = filter.searchText();
    // Decided once per distinct category rather than once per transaction.
    QList<char> categoryKept(m_categoryIds.size());
    QList<char> labelMatches(m_categoryIds.size());
    for (qsizetype i = 0; i < m_categoryIds.size(); ++i) {
        const QString &id = m_categoryIds.at(i);
        // An empty category set keeps every slot.
        categoryKept[i] = filter.categoryIds.isEmpty() || filter.categoryIds.contains(id);
        // With a search, a transaction can match through its category's label alone, even when its
        // merchant and note do not.
        labelMatches[i] = !needle.isEmpty() && Categories::byId(id).label.toLower().contains(needle);
    }

    QList<qint32> kept;
    kept.reserve(m_entries.size());
    for (qint32 i = 0; i < qint32(m_entries.size()); ++i) {
        const Entry &e = m_entries.at(i);
        if (!categoryKept.at(e.category))
            continue;
        const Transaction &t = m_records->at(e.record);
        if ((filter.type && *filter.type != t.type) || !range.contains(t.occurredAt))
            continue;
        if (!needle.isEmpty() && !labelMatches.at(e.category) && !e.merchant.contains(needle)
            && !e.note.contains(needle))
            continue;
        // Entry positions are in view order, not record indexes; transaction(), day() and viewOf()
        // map them back.
        kept.append(i);
    }
    return kept;
}

const Transaction &TransactionSearchIndex::transaction(qint32 position) const
{
    return m_records->at(m_entries.at(position).record);
}

TransactionView TransactionSearchIndex::viewOf(const QList<qint32> &positions) const
{
    QList<qint32> order;
    order.reserve(positions.size());
    for (qint32 p : positions)
        order.append(m_entries.at(p).record);
    return {m_records, std::move(order)};
}

qint64 TransactionSearchIndex::julianDayOf(Instant moment)
{
    const qint64 us = moment.microseconds();
    // Spans are keyed by their first microsecond. upperBound finds the first span starting after
    // `us`, so stepping back gives the latest span starting at or before it, and it is a hit only
    // if `us` falls before that span's end.
    auto it = m_days.upperBound(us);
    if (it != m_days.begin()) {
        --it;
        if (us < it->endUs)
            return it->julianDay;
    }
    const QDate date = moment.toLocal().date();
    const QDateTime start = LocalDay::startOf(date);
    const QDateTime end = LocalDay::startOf(date.addDays(1));
    // If either day boundary cannot be made, nothing is cached; the date is still returned, and
    // later calls convert again.
    if (start.isValid() && end.isValid())
        m_days.insert(Instant::fromDateTime(start).microseconds(), {Instant::fromDateTime(end).microseconds(), date.toJulianDay()});
    return date.toJulianDay();
}

QString TransactionSearchIndex::lowered(const QString &text)
{
    // Empty texts never enter the cache.
    if (text.isEmpty())
        return {};
    // Bounded: a ledger of mostly distinct notes should not keep a second copy of them all.
    constexpr qsizetype kMostTexts = 50'000;
    // When the cap is reached the whole cache is dropped at once rather than trimmed; entries
    // already built keep their own strings.
    if (m_lowered.size() >= kMostTexts)
        m_lowered.clear();
    auto it = m_lowered.constFind(text);
    if (it == m_lowered.constEnd())
        it = m_lowered.insert(text, text.toLower());
    return *it;
}
