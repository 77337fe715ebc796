// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Random secrets, their stored hashes and the comparisons made on them, all from libsodium.
namespace Secrets {

// Must run once before anything else here; false when libsodium cannot start.
[[nodiscard]] bool initialise();

// A bearer token: 256 random bits, base64url without padding.
[[nodiscard]] QString randomToken();
// `length` characters drawn uniformly from `alphabet`.
[[nodiscard]] QString randomCode(int length, QStringView alphabet);

// Hex SHA-256 of the UTF-8 text: how tokens and codes are kept at rest.
[[nodiscard]] QString hashOf(QStringView text);
// Constant-time equality; texts of different lengths are unequal.
[[nodiscard]] bool equal(const QString &a, const QString &b);

// Encrypts `plain` under a key derived from `secret`, so that only a holder of the secret
// (which is never stored) can read it back.
[[nodiscard]] QByteArray seal(const QByteArray &plain, QStringView secret);
[[nodiscard]] std::optional<QByteArray> open(const QByteArray &box, QStringView secret);

} // namespace Secrets
