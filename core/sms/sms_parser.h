// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sms/parsed_sms.h"

#include <QList>
#include <QString>

#include <optional>

// Reads pasted bank messages into candidate transactions with fixed patterns and
// keyword tables. Stateless; never touches the ledger.
class SmsParser
{
public:
    SmsParser() = delete;

    // The messages of `text` (separated by blank lines) that read as transactions, in order.
    [[nodiscard]] static QList<ParsedSms> parseAll(const QString &text);
    // One message; none for one-time codes, failed payments, promotions, payment
    // acknowledgements and texts without an amount.
    [[nodiscard]] static std::optional<ParsedSms> parse(const QString &message);
};
