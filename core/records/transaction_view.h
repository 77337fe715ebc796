// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/transaction.h"

#include <QList>

#include <iterator>

// A read-only, ordered selection of the store's transactions: indices into the
// store's list, so that taking a view copies no records. Like an iterator, a view is
// meant for use right away; after the next change of the store, ask again.
class TransactionView
{
public:
    class const_iterator
    {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = Transaction;
        using difference_type = qsizetype;
        using pointer = const Transaction *;
        using reference = const Transaction &;

        const_iterator() = default;
        const_iterator(const QList<Transaction> *records, const qint32 *it)
            : m_records(records), m_it(it)
        {
        }
        reference operator*() const { return (*m_records)[*m_it]; }
        pointer operator->() const { return &(*m_records)[*m_it]; }
        const_iterator &operator++()
        {
            ++m_it;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator old = *this;
            ++m_it;
            return old;
        }
        const_iterator &operator--()
        {
            --m_it;
            return *this;
        }
        const_iterator &operator+=(difference_type n)
        {
            m_it += n;
            return *this;
        }
        const_iterator operator+(difference_type n) const { return {m_records, m_it + n}; }
        difference_type operator-(const const_iterator &o) const { return m_it - o.m_it; }
        reference operator[](difference_type n) const { return (*m_records)[m_it[n]]; }
        bool operator==(const const_iterator &o) const { return m_it == o.m_it; }
        auto operator<=>(const const_iterator &o) const { return m_it <=> o.m_it; }

    private:
        const QList<Transaction> *m_records = nullptr;
        const qint32 *m_it = nullptr;
    };
    using value_type = Transaction;

    TransactionView() = default;
    TransactionView(const QList<Transaction> *records, QList<qint32> order)
        : m_records(records), m_order(std::move(order))
    {
    }
    // Every record of `records`, in list order; `records` must outlive the view.
    [[nodiscard]] static TransactionView of(const QList<Transaction> &records)
    {
        QList<qint32> order(records.size());
        for (qint32 i = 0; i < qint32(order.size()); ++i)
            order[i] = i;
        return {&records, std::move(order)};
    }

    [[nodiscard]] qsizetype size() const { return m_order.size(); }
    [[nodiscard]] bool isEmpty() const { return m_order.isEmpty(); }
    [[nodiscard]] const Transaction &at(qsizetype i) const { return (*m_records)[m_order.at(i)]; }
    [[nodiscard]] const Transaction &operator[](qsizetype i) const { return at(i); }
    [[nodiscard]] const Transaction &first() const { return at(0); }
    [[nodiscard]] const Transaction &last() const { return at(size() - 1); }
    [[nodiscard]] const_iterator begin() const { return {m_records, m_order.constData()}; }
    [[nodiscard]] const_iterator end() const { return {m_records, m_order.constData() + m_order.size()}; }
    [[nodiscard]] const_iterator cbegin() const { return begin(); }
    // The indices into the records, in the view's order.
    [[nodiscard]] const QList<qint32> &indices() const { return m_order; }
    [[nodiscard]] const QList<Transaction> *records() const { return m_records; }
    [[nodiscard]] const_iterator cend() const { return end(); }

    // The records themselves, for keeping beyond the next change.
    [[nodiscard]] QList<Transaction> toList() const
    {
        QList<Transaction> out;
        out.reserve(size());
        for (const Transaction &t : *this)
            out.append(t);
        return out;
    }

private:
    const QList<Transaction> *m_records = nullptr;
    QList<qint32> m_order;
};
