// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Where the session keeps what survives a restart: the vault entries, and the profile photo
// cached in the preference store.
namespace AccountKeys {
inline const QString refreshToken = QStringLiteral("kovani.refreshToken");
inline const QString user = QStringLiteral("kovani.user");
inline const QString dataOwner = QStringLiteral("kovani.dataOwner");
inline const QString biometricLogin = QStringLiteral("kovani.biometricLogin");
inline const QString appLock = QStringLiteral("kovani.appLock");

[[nodiscard]] inline QString avatar(qint64 userId)
{
    return QLatin1String("kovani.avatar.") + QString::number(userId);
}
} // namespace AccountKeys
