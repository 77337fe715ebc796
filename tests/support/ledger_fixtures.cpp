// SPDX-License-Identifier: GPL-3.0-or-later
#include "ledger_fixtures.h"

#include "records/uuid.h"

namespace Fixtures {

Instant local(int y, int mo, int d, int h, int mi)
{
    // Built in `Qt::LocalTime`, so the instant depends on the zone the test runs in.
    return Instant::fromDateTime(QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::LocalTime));
}

Transaction transaction(const QString &walletId, qint64 amountMinor, Instant occurredAt, TransactionType type,
                        const QString &categoryId, const QString &currency)
{
    Transaction t;
    // A new id on each call, so two records built with the same arguments are still distinct.
    t.id = newUuid();
    t.walletId = walletId;
    t.type = type;
    t.amountMinor = amountMinor;
    t.currency = currency;
    t.categoryId = categoryId;
    t.merchant = QStringLiteral("Shop");
    t.occurredAt = occurredAt;
    t.createdAt = occurredAt;
    return t;
}

Ledger::Ledger(Instant now) : clock(now)
{
    // `clock` and `prefs` are declared before `store`, so both exist when the store is loaded
    // here.
    reload();
}

void Ledger::reload()
{
    // Replacing the pointer destroys the previous store, and references taken to it dangle after
    // this call.
    store = FinanceStore::load(&prefs, &clock);
}

} // namespace Fixtures
