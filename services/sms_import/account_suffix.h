// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// The last digits of the account or card a bank message names ("A/c XX1234", "card
// ending 5678", "**4321"); none when it names none.
[[nodiscard]] std::optional<QString> accountSuffixOf(const QString &message);
