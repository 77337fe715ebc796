// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcessEnvironment>
#include <QString>

// Where the account service is: the build's default, or KOVANI_API_BASE. Passwords and tokens
// never travel in the clear, so plain http is accepted only for a loopback host.
namespace ApiAddress {

struct Checked {
    QString base; // empty when refused
    QString error;
};

[[nodiscard]] QString buildDefault();
[[nodiscard]] Checked check(const QString &base);
[[nodiscard]] Checked fromEnvironment(const QProcessEnvironment &env);

} // namespace ApiAddress
