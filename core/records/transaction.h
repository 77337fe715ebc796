// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "json/json_reader.h"
#include "json/json_writer.h"
#include "records/transaction_type.h"
#include "time/instant.h"

#include <QJsonObject>
#include <QString>

#include <optional>

// One movement of money in a wallet. An immutable value: changes go through copyWith.
struct Transaction
{
    QString id{};
    QString walletId{};
    TransactionType type = TransactionType::expense;
    qint64 amountMinor = 0;
    QString currency{};
    QString categoryId{};
    QString merchant{};
    Instant occurredAt{};
    QString note{};
    std::optional<Instant> createdAt{};
    std::optional<Instant> updatedAt{};
    bool deleted = false;

    // The fields a copy may change; id, walletId and createdAt always stay.
    struct Changes
    {
        std::optional<TransactionType> type{};
        std::optional<qint64> amountMinor{};
        std::optional<QString> currency{};
        std::optional<QString> categoryId{};
        std::optional<QString> merchant{};
        std::optional<Instant> occurredAt{};
        std::optional<QString> note{};
        std::optional<bool> deleted{};
    };
    [[nodiscard]] Transaction copyWith(Instant newUpdatedAt, const Changes &changes) const;
    [[nodiscard]] Transaction copyWith(Instant newUpdatedAt) const;

    void writeJson(JsonWriter &w) const;
    [[nodiscard]] QJsonObject toJson() const;
    // Throws RecordError when a required key is missing, null or of the wrong kind.
    [[nodiscard]] static Transaction fromJson(const QJsonObject &o);
    [[nodiscard]] static Transaction fromJson(const FlatJsonObject &o);

    // Field by field: equal records have equal JSON texts.
    bool operator==(const Transaction &) const = default;
};

// Members are Qt-relocatable values, so lists of records move by memcpy when they grow.
Q_DECLARE_TYPEINFO(Transaction, Q_RELOCATABLE_TYPE);
