// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtCore/qglobal.h>

#if defined(KOVANI_APP_LIBRARY)
// Set only when building the library itself, so its classes are exported; code using the library
// imports them.
#define KOVANI_APP_EXPORT Q_DECL_EXPORT
#else
#define KOVANI_APP_EXPORT Q_DECL_IMPORT
#endif
