// SPDX-License-Identifier: GPL-3.0-or-later
#include "time/text_locale.h"

const QLocale &textLocale()
{
    // Built once, on the first call, and shared by every caller after.
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}
