// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

#include <algorithm>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

// One list of the ledger as the finance store holds it: the records, each with the position
// of its row in the data file, and what changed since the last commit, so that a commit
// writes only that.
//
// Positions give the list its order: a record added goes after every other, and a changed
// record keeps its position. The records themselves may be held in another order that suits
// reading them (see arrange()); listOrder() gives the list order either way.
template<typename Record>
class RecordList
{
public:
    // One change to write: the record now at a position, or none when its row goes.
    struct Change
    {
        qint64 position = 0;
        std::optional<Record> record;
    };
    struct Changes
    {
        bool cleared = false; // every row went first
        QList<Change> changes;
    };

    [[nodiscard]] const QList<Record> &records() const { return m_records; }
    [[nodiscard]] qsizetype size() const { return m_records.size(); }
    [[nodiscard]] bool isEmpty() const { return m_records.isEmpty(); }
    [[nodiscard]] const Record &at(qsizetype i) const { return m_records.at(i); }
    [[nodiscard]] qint64 positionAt(qsizetype i) const { return m_positions.at(i); }
    [[nodiscard]] const QList<qint64> &positions() const { return m_positions; }
    // Indices of the records in list order.
    [[nodiscard]] const QList<qint32> &listOrder() const { return m_listOrder; }
    // Whether the records are held in list order.
    [[nodiscard]] bool inListOrder() const { return !m_arranged; }
    // How many records were added since the last arrange().
    [[nodiscard]] qsizetype addedSinceArranged() const { return m_arranged ? m_added : 0; }

    // The records as loaded, in list order, and the greatest position ever given out.
    void load(QList<Record> records, QList<qint64> positions, qint64 lastPosition)
    {
        m_records = std::move(records);
        m_positions = std::move(positions);
        m_lastPosition = std::max(lastPosition, m_positions.isEmpty() ? 0 : m_positions.last());
        m_listOrder.resize(m_records.size());
        std::iota(m_listOrder.begin(), m_listOrder.end(), 0);
        m_arranged = false;
        m_changes = {};
    }

    // Holds the records in the order of the keys `keyOf` gives (ties in list order) from now
    // on; added records go at the end. The keys are sorted apart from the records: a sort that
    // compared the records themselves would visit them at random many times over when they
    // were stored in random order (a restored backup of another program). Records already
    // arranged are usually still in order, so only the rest is sorted and merged in, and the
    // records then move to their places in place: a second copy of a large ledger costs more
    // in fresh memory than the moves themselves.
    template<typename KeyOf>
    void arrange(KeyOf keyOf)
    {
        using Key = decltype(keyOf(std::declval<const Record &>()));
        struct Entry
        {
            Key key;
            qint64 position;
            qint32 index;
        };
        std::vector<Entry> entries;
        entries.reserve(std::size_t(m_records.size()));
        for (qint32 i = 0; i < qint32(m_records.size()); ++i)
            entries.push_back({keyOf(m_records.at(i)), m_positions.at(i), i});
        const auto before = [](const Entry &a, const Entry &b) {
            return a.key < b.key || (!(b.key < a.key) && a.position < b.position);
        };
        m_arranged = true;
        m_added = 0;
        const auto sortedUntil = std::is_sorted_until(entries.begin(), entries.end(), before);
        if (sortedUntil == entries.end())
            return;
        std::sort(sortedUntil, entries.end(), before);
        std::inplace_merge(entries.begin(), sortedUntil, entries.end(), before);

        // entries[k].index is the record that goes to place k: follow each cycle of moves
        // with one record held aside.
        QList<qint32> moved(qsizetype(entries.size()), -1); // old index -> new index
        for (qint32 k = 0; k < qint32(entries.size()); ++k)
            moved[entries[std::size_t(k)].index] = k;
        std::vector<bool> placed(entries.size(), false);
        for (qint32 start = 0; start < qint32(entries.size()); ++start) {
            if (placed[std::size_t(start)] || entries[std::size_t(start)].index == start)
                continue;
            Record held = std::move(m_records[start]);
            qint32 to = start;
            while (true) {
                placed[std::size_t(to)] = true;
                const qint32 from = entries[std::size_t(to)].index;
                if (from == start) {
                    m_records[to] = std::move(held);
                    break;
                }
                m_records[to] = std::move(m_records[from]);
                to = from;
            }
        }
        for (qint32 k = 0; k < qint32(entries.size()); ++k)
            m_positions[k] = entries[std::size_t(k)].position;
        for (qint32 &i : m_listOrder)
            i = moved.at(i);
    }

    // Room in the change list for `count` records about to be appended. The records
    // themselves grow as QList grows them: a relocatable record block is moved whole when it
    // grows, where QList::reserve would copy every record into a new block.
    void expectAppends(qsizetype count) { m_changes.changes.reserve(m_changes.changes.size() + count); }

    void append(Record r)
    {
        m_positions.append(++m_lastPosition);
        m_listOrder.append(qint32(m_records.size()));
        m_changes.changes.append({m_lastPosition, r});
        m_records.append(std::move(r));
        ++m_added;
    }

    void replace(qsizetype i, const Record &r)
    {
        m_records[i] = r;
        m_changes.changes.append({m_positions.at(i), r});
    }

    // Removes the records that `drop` picks; returns how many.
    template<typename Drop>
    qsizetype removeIf(Drop drop)
    {
        QList<qint32> moved(m_records.size(), -1); // old index -> new index, -1 when removed
        qint32 kept = 0;
        for (qint32 i = 0; i < qint32(m_records.size()); ++i) {
            if (drop(m_records.at(i))) {
                m_changes.changes.append({m_positions.at(i), std::nullopt});
                continue;
            }
            moved[i] = kept;
            if (kept != i) {
                m_records[kept] = std::move(m_records[i]);
                m_positions[kept] = m_positions.at(i);
            }
            ++kept;
        }
        const qsizetype removed = m_records.size() - kept;
        if (removed == 0)
            return 0;
        m_records.resize(kept);
        m_positions.resize(kept);
        QList<qint32> order;
        order.reserve(kept);
        for (qint32 i : std::as_const(m_listOrder)) {
            if (moved.at(i) >= 0)
                order.append(moved.at(i));
        }
        m_listOrder = std::move(order);
        return removed;
    }

    // Replaces the whole list, in the given order.
    void reset(const QList<Record> &records)
    {
        m_records.clear();
        m_positions.clear();
        m_listOrder.clear();
        m_arranged = false;
        m_changes = {true, {}};
        m_records.reserve(records.size());
        for (const Record &r : records)
            append(r);
    }

    // What changed since the last call.
    [[nodiscard]] Changes takeChanges() { return std::exchange(m_changes, Changes{}); }

private:
    QList<Record> m_records;
    QList<qint64> m_positions;
    QList<qint32> m_listOrder;
    qint64 m_lastPosition = 0;
    qsizetype m_added = 0;
    bool m_arranged = false;
    Changes m_changes;
};
