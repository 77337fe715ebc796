// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonObject>
#include <QString>

// Reads members of a request body; a missing member or one of the wrong type is a 400.
namespace JsonFields {
[[nodiscard]] QString text(const QJsonObject &body, const char *name);
} // namespace JsonFields
