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
        case Kind::setAside: {
            // The row as the commits before this one left it: a text not stored yet is kept
            // aside as it is, a row they removed is no longer there to keep.
            List &list = lists[w.list];
            const auto pending = list.rows.constFind(w.position);
            if (pending != list.rows.cend()) {
                if (*pending) {
                    asides.append({w.list, w.position, **pending, w.reason});
                    list.rows.insert(w.position, std::nullopt);
                }
            } else if (!list.cleared) {
                asides.append({w.list, w.position, QByteArray(), w.reason});
            }
            break;
        }
        }
    }
}

void PendingChanges::clear()
{
    values.clear();
    lists.clear();
    asides.clear();
}
