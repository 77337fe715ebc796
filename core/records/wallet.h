// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "json/json_reader.h"
#include "json/json_writer.h"
#include "time/instant.h"

#include <QJsonObject>
#include <QString>

#include <optional>

// A separate ledger with one currency. An immutable value: changes go through copyWith.
struct Wallet
{
    QString id{};
    QString name{};
    QString currency{};
    int color = 0;     // index into the wallet colour palette
    int sortOrder = 0; // position among the wallets
    std::optional<Instant> updatedAt{};
    bool deleted = false;

    // The fields a copy may change; id and sortOrder always stay.
    struct Changes
    {
        std::optional<QString> name{};
        std::optional<QString> currency{};
        std::optional<int> color{};
        std::optional<bool> deleted{};
    };
    [[nodiscard]] Wallet copyWith(Instant newUpdatedAt, const Changes &changes) const;
    [[nodiscard]] Wallet copyWith(Instant newUpdatedAt) const;

    void writeJson(JsonWriter &w) const;
    [[nodiscard]] QJsonObject toJson() const;
    [[nodiscard]] static Wallet fromJson(const QJsonObject &o);
    [[nodiscard]] static Wallet fromJson(const FlatJsonObject &o);

    // Field by field: equal records have equal JSON texts.
    bool operator==(const Wallet &) const = default;
};

// Members are Qt-relocatable values, so lists of records move by memcpy when they grow.
Q_DECLARE_TYPEINFO(Wallet, Q_RELOCATABLE_TYPE);
