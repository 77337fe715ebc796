// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app_export.h"

class QQuickWindow;

// Enter and Return act on the focused button as Space does (Qt Quick's buttons take only Space
// on this desktop), so that a keyboard user can press what Tab reaches either way; Tab and
// Shift+Tab step from the focused control along the focus chain, inside sheets and dialogs
// too. Everything else, and Enter in fields, passes on untouched.
namespace KeyboardActivation {
KOVANI_APP_EXPORT void install(QQuickWindow &window);
} // namespace KeyboardActivation
