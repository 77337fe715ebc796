// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "json/json_reader.h"
#include "json/json_writer.h"
#include "time/instant.h"

#include <QDate>
#include <QJsonObject>
#include <QString>

#include <optional>

// A monthly limit for one category of a wallet ("total" for the wallet overall),
// for every month or, with `month`, for that month only.
struct Budget
{
    QString walletId{};
    QString categoryId{};
    qint64 monthlyLimitMinor = 0;
    QString currency{};
    std::optional<QString> month{}; // YYYY-MM
    std::optional<Instant> updatedAt{};
    bool deleted = false;

    static constexpr QLatin1StringView kTotal{"total"};

    // walletId:categoryId, or walletId:categoryId:month for a one-month budget.
    [[nodiscard]] QString id() const;
    [[nodiscard]] bool isTotal() const { return categoryId == kTotal; }
    // The month text of a date: at least four year digits, "-", two month digits.
    [[nodiscard]] static QString monthKey(const QDate &date);

    // The fields a copy may change; walletId, categoryId and month stay, so the id does too.
    struct Changes
    {
        std::optional<qint64> monthlyLimitMinor{};
        std::optional<QString> currency{};
        std::optional<Instant> updatedAt{};
        std::optional<bool> deleted{};
    };
    [[nodiscard]] Budget copyWith(const Changes &changes) const;

    void writeJson(JsonWriter &w) const;
    [[nodiscard]] QJsonObject toJson() const;
    // A stored "id" is ignored: the id is always derived.
    [[nodiscard]] static Budget fromJson(const QJsonObject &o);
    [[nodiscard]] static Budget fromJson(const FlatJsonObject &o);

    // Field by field: equal records have equal JSON texts.
    bool operator==(const Budget &) const = default;
};

// Members are Qt-relocatable values, so lists of records move by memcpy when they grow.
Q_DECLARE_TYPEINFO(Budget, Q_RELOCATABLE_TYPE);
