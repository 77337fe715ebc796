// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLatin1StringView>
#include <QString>

// Where the session keeps what survives a restart: the vault entries, and the profile photo
// cached in the preference store.
namespace AccountKeys {
inline constexpr QLatin1StringView refreshToken{"kovani.refreshToken"};
inline constexpr QLatin1StringView user{"kovani.user"};
inline constexpr QLatin1StringView dataOwner{"kovani.dataOwner"};
inline constexpr QLatin1StringView biometricLogin{"kovani.biometricLogin"};
inline constexpr QLatin1StringView appLock{"kovani.appLock"};

[[nodiscard]] inline QString avatar(qint64 userId)
{
    return QLatin1String("kovani.avatar.") + QString::number(userId);
}
} // namespace AccountKeys
