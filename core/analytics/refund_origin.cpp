// SPDX-License-Identifier: GPL-3.0-or-later
#include "analytics/refund_origin.h"

#include "analytics/merchant_key.h"

#include <limits>

namespace {

// A fixed span rather than calendar days: refunds are matched by elapsed time.
constexpr qint64 kWindowMicroseconds = 30LL * 86'400 * 1'000'000;

} // namespace

std::optional<Transaction> findRefundOrigin(qint64 amountMinor, const TransactionView &candidates,
                                            const QString &merchant, Instant when)
{
    // Saturates instead of overflowing for a `when` at the very start of the range.
    const Instant earliest = when.microseconds() >= std::numeric_limits<qint64>::min() + kWindowMicroseconds
        ? when.addMicroseconds(-kWindowMicroseconds)
        : Instant::fromMicroseconds(std::numeric_limits<qint64>::min());
    const QString key = merchantKey(merchant);
    const Transaction *best = nullptr;
    for (const Transaction &t : candidates) {
        if (t.deleted || t.type != TransactionType::expense || t.amountMinor != amountMinor)
            continue;
        if (t.occurredAt > when || t.occurredAt < earliest)
            continue;
        if (best && t.occurredAt <= best->occurredAt)
            continue;
        if (merchantKeysMatch(key, merchantKey(t.merchant)))
            best = &t;
    }
    if (!best)
        return std::nullopt;
    return *best;
}
