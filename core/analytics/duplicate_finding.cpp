// SPDX-License-Identifier: GPL-3.0-or-later
#include "analytics/duplicate_finding.h"

#include "analytics/merchant_key.h"

#include <QDate>
#include <QDateTime>

namespace {

bool isAscii(QStringView text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

// Whether `note`, upper-cased, contains the upper-case `reference`. ASCII notes (nearly
// all) are compared without building an upper-case copy; for them ignoring case is the
// same thing.
bool noteHolds(const QString &note, const QString &reference)
{
    if (note.size() < reference.size())
        return false;
    if (isAscii(note))
        return note.contains(reference, Qt::CaseInsensitive);
    return note.toUpper().contains(reference);
}

} // namespace

std::optional<DuplicateFinding> findDuplicate(qint64 amountMinor, const TransactionView &candidates,
                                              const QString &merchant, const std::optional<QString> &reference,
                                              TransactionType type, Instant when)
{
    // The local day of `when` as a half-open range of instants, found once, so that a
    // candidate costs no time-zone conversion and 23- and 25-hour days come out right.
    const QDate day = when.toLocal().date();
    return findDuplicateOnDay(amountMinor, candidates, merchant, reference, type,
                              Instant::fromDateTime(day.startOfDay()), Instant::fromDateTime(day.addDays(1).startOfDay()));
}

std::optional<DuplicateFinding> findDuplicateOnDay(qint64 amountMinor, const TransactionView &candidates,
                                                   const QString &merchant, const std::optional<QString> &reference,
                                                   TransactionType type, Instant dayStart, Instant dayEnd)
{
    // Every note contains the empty text: an empty reference must not make every
    // recorded transaction a duplicate.
    if (reference && !reference->isEmpty()) {
        const QString wanted = reference->toUpper();
        for (const Transaction &t : candidates) {
            if (!t.deleted && noteHolds(t.note, wanted))
                return DuplicateFinding{t, DuplicateReason::reference};
        }
    }

    const QString key = merchantKey(merchant);
    for (const Transaction &t : candidates) {
        if (t.deleted || t.amountMinor != amountMinor || t.type != type)
            continue;
        if (t.occurredAt < dayStart || t.occurredAt >= dayEnd)
            continue;
        if (merchantKeysMatch(key, merchantKey(t.merchant)))
            return DuplicateFinding{t, DuplicateReason::sameMoment};
    }
    return std::nullopt;
}
