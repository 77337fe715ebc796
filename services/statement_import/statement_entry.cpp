// SPDX-License-Identifier: GPL-3.0-or-later
#include "statement_import/statement_entry.h"

namespace StatementStatuses {

QString jsonText(StatementStatus status)
{
    // `fresh` falls out of the switch and is written as "new", the text the JSON gives a row not
    // yet recorded.
    switch (status) {
    case StatementStatus::duplicate:
        return QStringLiteral("duplicate");
    case StatementStatus::repeated:
        return QStringLiteral("repeated");
    case StatementStatus::unreadable:
        return QStringLiteral("unreadable");
    case StatementStatus::fresh:
        break;
    }
    return QStringLiteral("new");
}

} // namespace StatementStatuses
