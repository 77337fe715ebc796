// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The folder that holds this user's data: KOVANI_DATA_DIR when set (tests, portable
// installs, several profiles side by side), otherwise the platform's application data
// folder for the organization and application names the program has set.
[[nodiscard]] QString defaultDataFolder();
