// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app_export.h"

#include <QRect>
#include <QSize>

class QWindow;

// The main window as the program wants it: its own title bar instead of the system's, a
// normal (not minimised, maximised or full-screen) state, 1240 x 820 centred on the screen under
// the pointer, never smaller than 960 x 640, titled "Kovani".
namespace WindowSetup {

inline constexpr QSize kSize{1240, 820};
inline constexpr QSize kMinimumSize{960, 640};

// `size` centred in `available`, moved inside it when it is larger than the screen.
[[nodiscard]] KOVANI_APP_EXPORT QRect centred(const QRect &available, QSize size);
KOVANI_APP_EXPORT void apply(QWindow &window);

} // namespace WindowSetup
