// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/transaction_type.h"

#include <QString>

#include <optional>

// The catalogue category that another program's category name stands for, compared
// without case or accents: a category whose id or name, or one half of a name such as
// "Food & dining", is the whole name or one of its parts, the most specific part first
// ("Food:Groceries" is groceries, "Utilities:Water" utilities). None when nothing
// matches or the match does not suit `type` (Categories::fits).
namespace ForeignCategory {
[[nodiscard]] std::optional<QString> match(const QString &name, TransactionType type);
}
