// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// The bank's own reference for a payment (UPI reference, UTR, RRN, transaction id) as
// it appears in a notification message, upper-cased; none when the message names none.
// A label (Ref No, UPI Ref, UTR, RRN, Txn ID, Transaction No) must be followed by at
// least 8 letters or digits, or "UPI/" or "UPI:" by at least 8 digits.
[[nodiscard]] std::optional<QString> referenceOf(const QString &text);
