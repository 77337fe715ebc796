// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/pending_changes.h"

void PendingChanges::addRows(const PreferenceBatch &batch)
{
    using Kind = PreferenceBatch::RowWrite::Kind;
    for (const PreferenceBatch::RowWrite &w : batch.rowWrites()) {
        switch (w.kind) {
        case Kind::set:
            lists[w.list].rows.insert(w.position, w.text);
            break;
        case Kind::remove:
            lists[w.list].rows.insert(w.position, std::nullopt);
            break;
        case Kind::clear:
            lists[w.list] = List{true, {}};
            break;
        case Kind::setAside:
            asides.append({w.list, w.position, {}, w.reason});
            break;
        }
    }
}

void PendingChanges::clear()
{
    values.clear();
    lists.clear();
    asides.clear();
}
