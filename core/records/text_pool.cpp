// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/text_pool.h"

#include <QHash>

// The first occurrence of each text is kept in the pool, and later equal texts are assigned that
// copy, so they share its buffer. One pool serves all four fields.
void shareRepeatedTexts(QList<Transaction> &transactions)
{
    QHash<QString, QString> pool;
    const auto share = [&pool](QString &text) {
        const auto it = pool.constFind(text);
        if (it != pool.constEnd())
            text = *it;
        else
            pool.insert(text, text);
    };
    for (Transaction &t : transactions) {
        share(t.walletId);
        share(t.currency);
        share(t.categoryId);
        share(t.merchant);
    }
}
