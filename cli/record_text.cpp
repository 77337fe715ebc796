// SPDX-License-Identifier: GPL-3.0-or-later
#include "record_text.h"

#include "categories/categories.h"
#include "money/money.h"

namespace RecordText {

QString localMinute(const Instant &at)
{
    // Converted to the local zone and cut to the minute, so seconds never show.
    return at.toLocal().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString wallet(const Wallet &w, bool active)
{
    // The first column is a star or a space, so ids line up whether or not a wallet is active.
    return QStringLiteral("%1 %2  %3  %4").arg(QChar(active ? u'*' : u' ')).arg(w.id, w.currency, w.name);
}

QString transaction(const Transaction &t)
{
    // Spending shows as negative, money coming in as positive.
    const qint64 signedAmount = t.type == TransactionType::expense ? -t.amountMinor : t.amountMinor;
    return QStringLiteral("%1  %2  %3  %4  %5  %6")
        .arg(localMinute(t.occurredAt), TransactionTypes::jsonText(t.type).leftJustified(7),
             Money::format(signedAmount, t.currency, true), Categories::byId(t.categoryId).label,
             t.merchant, t.id);
}

QString budget(const Budget &b)
{
    // A total budget has no category label, so it is shown as "Total".
    const QString category = b.isTotal() ? QStringLiteral("Total") : Categories::byId(b.categoryId).label;
    // A budget tied to one month shows that month's text; any other applies to every month.
    const QString scope = b.month ? *b.month : QStringLiteral("every month");
    return QStringLiteral("%1  %2  (%3)").arg(category, Money::format(b.monthlyLimitMinor, b.currency), scope);
}

} // namespace RecordText
