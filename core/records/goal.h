// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "json/json_reader.h"
#include "json/json_writer.h"
#include "time/instant.h"

#include <QDate>
#include <QJsonObject>
#include <QString>

#include <optional>

// A savings goal of a wallet. An immutable value: changes go through copyWith.
struct Goal
{
    QString id{};
    QString walletId{};
    QString name{};
    qint64 targetMinor = 0;
    qint64 savedMinor = 0;
    QString currency{};
    std::optional<QDate> targetDate{}; // a local calendar date
    int icon = 0;                    // index into GoalIcons, clamped when looked up
    std::optional<Instant> updatedAt{};
    bool deleted = false;

    // 0..1; 0 when the target is below 1.
    [[nodiscard]] double progress() const;
    // Months from `today`'s month to the target's month, both counted; at least 1.
    [[nodiscard]] std::optional<int> monthsLeft(const QDate &today) const;
    // What must be saved each month to reach the target, rounded up; none when reached.
    [[nodiscard]] std::optional<qint64> monthlyNeeded(const QDate &today) const;
    [[nodiscard]] bool isReached() const { return savedMinor >= targetMinor; }

    // The fields a copy may change; id and walletId always stay.
    struct Changes
    {
        std::optional<QString> name{};
        std::optional<qint64> targetMinor{};
        std::optional<qint64> savedMinor{};
        std::optional<QString> currency{};
        std::optional<QDate> targetDate{};
        std::optional<int> icon{};
        std::optional<Instant> updatedAt{};
        std::optional<bool> deleted{};
        bool clearTargetDate = false; // wins over targetDate
    };
    [[nodiscard]] Goal copyWith(const Changes &changes) const;

    void writeJson(JsonWriter &w) const;
    [[nodiscard]] QJsonObject toJson() const;
    [[nodiscard]] static Goal fromJson(const QJsonObject &o);
    [[nodiscard]] static Goal fromJson(const FlatJsonObject &o);

    // Field by field: equal records have equal JSON texts.
    bool operator==(const Goal &) const = default;

    // YYYY-MM-DD, year padded to four digits.
    [[nodiscard]] static QString dateText(const QDate &date);
};

// Members are Qt-relocatable values, so lists of records move by memcpy when they grow.
Q_DECLARE_TYPEINFO(Goal, Q_RELOCATABLE_TYPE);
