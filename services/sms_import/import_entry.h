// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analytics/duplicate_finding.h"
#include "records/transaction.h"
#include "sms/parsed_sms.h"
#include "time/instant.h"

#include <QString>

#include <optional>

// One message under review before it becomes a transaction: what was read, what the
// history and the ledger say about it, and what the user changed.
struct ImportEntry
{
    ParsedSms sms{};
    TransactionType type = TransactionType::expense;
    QString categoryId{};
    QString merchant{};
    bool selected = true;
    // The category (and merchant) came from the merchant memory.
    bool fromHistory = false;
    bool categoryChosen = false;
    bool merchantEdited = false;
    // The bank's reference in the message, upper case.
    std::optional<QString> reference{};
    std::optional<Transaction> duplicateOf{};
    std::optional<DuplicateReason> duplicateReason{};
    // The recorded expense a refund gives money back for.
    std::optional<Transaction> refundOrigin{};
    std::optional<Instant> pickedWhen{};
    // A wallet id, or SmsImportModel::newWalletChoice.
    std::optional<QString> walletChoice{};
    // The last digits of the account or card the message names.
    std::optional<QString> accountSuffix{};
};
