// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// One currency the program knows: how its amounts are written and how many minor units it has.
struct CurrencyInfo
{
    QString code;   // ISO 4217
    QString symbol; // written before the amount
    int digits = 0; // the minor unit is 10^-digits of the major unit
    QString locale; // decides digit grouping and the compact scales

    friend bool operator==(const CurrencyInfo &, const CurrencyInfo &) = default;
};
