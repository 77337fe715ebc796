// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "json/json_reader.h"
#include "json/json_writer.h"

#include <QJsonObject>
#include <QString>

#include <optional>

// The signed-in account as the account service describes it.
struct UserProfile
{
    qint64 id = 0;
    QString email;
    QString displayName;
    std::optional<QString> avatarUpdatedAt; // kept as the service sent it

    void writeJson(JsonWriter &w) const;
    [[nodiscard]] QJsonObject toJson() const;
    [[nodiscard]] static UserProfile fromJson(const QJsonObject &o);
    [[nodiscard]] static UserProfile fromJson(const FlatJsonObject &o);
};
