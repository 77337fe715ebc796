// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// A registration that still needs the code mailed to the address.
struct PendingVerification
{
    QString email;                  // as typed, trimmed
    std::optional<QString> devCode; // only from a development service
};
