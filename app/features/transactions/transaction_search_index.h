// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/transaction_view.h"
#include "transaction_filter.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

class PeriodRange;

// The per-transaction values that every pass of the list filter needs (lower-case search
// texts, local calendar day, category slot), derived once after each ledger change so that
// typing in the search field costs one cheap scan. Holds no figure that is shown.
class TransactionSearchIndex
{
public:
    // Derives the entries of `view`, whose records live in `records` (the store's list).
    void rebuild(const QList<Transaction> &records, const TransactionView &view);
    // Forgets the remembered local days, after a change of the time zone.
    void forgetDays() { m_days.clear(); }

    // Positions (into the entries, so in view order) of the transactions the filter keeps.
    [[nodiscard]] QList<qint32> filter(const TransactionFilter &filter, const PeriodRange &range) const;

    [[nodiscard]] qsizetype size() const { return m_entries.size(); }
    [[nodiscard]] const Transaction &transaction(qint32 position) const;
    [[nodiscard]] QDate day(qint32 position) const { return QDate::fromJulianDay(m_entries.at(position).julianDay); }
    // A view over the given positions, valid as long as the store's list it was built from.
    [[nodiscard]] TransactionView viewOf(const QList<qint32> &positions) const;

private:
    struct Entry
    {
        qint32 record = 0;
        qint32 category = 0; // slot in m_categoryIds
        qint64 julianDay = 0;
        QString merchant; // lower case
        QString note;     // lower case
    };

    // The local day of an instant from the days met before: a time-zone conversion costs a
    // file check of the zone on many systems, and a ledger's days rarely change.
    [[nodiscard]] qint64 julianDayOf(Instant moment);

    // The lower-case form of a merchant or note, shared by every record that carries the text.
    [[nodiscard]] QString lowered(const QString &text);

    struct DaySpan
    {
        qint64 endUs;
        qint64 julianDay;
    };

    const QList<Transaction> *m_records = nullptr;
    QMap<qint64, DaySpan> m_days; // by the day's first microsecond
    QHash<QString, QString> m_lowered;
    QList<Entry> m_entries;
    QList<QString> m_categoryIds; // every distinct stored id, as stored
};
