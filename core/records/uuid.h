// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A new random version-4 UUID in lower-case 8-4-4-4-12 form, from the system's
// cryptographically secure generator.
[[nodiscard]] QString newUuid();
