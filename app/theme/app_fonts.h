// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app_export.h"

#include <QStringList>

// The typefaces that ship with the program: Plus Jakarta Sans for text, Sora for headlines and
// Material Symbols Rounded (outlined and filled) for icons.
namespace AppFonts {

// Registers every bundled font once per process and makes Plus Jakarta Sans the default.
// Yields the files that could not be loaded (none on a sound install).
KOVANI_APP_EXPORT QStringList load();

} // namespace AppFonts
