// SPDX-License-Identifier: GPL-3.0-or-later
#include "money_format.h"

#include "money/currencies.h"
#include "money/money.h"

namespace {

// This replaces any amount whose currency code Money rejects. The code is echoed so the
// unsupported code is visible on screen.
QString unknownCurrency(const QString &code)
{
    return QStringLiteral("Unknown currency ") + code;
}

} // namespace

MoneyFormat::MoneyFormat(QObject *parent) : QObject(parent) {}

QString MoneyFormat::format(qint64 minor, const QString &code, bool showSign)
{
    // Only UnsupportedCurrency is caught here. Any other exception from Money::format still
    // reaches the caller.
    try {
        return Money::format(minor, code, showSign);
    } catch (const UnsupportedCurrency &) {
        return unknownCurrency(code);
    }
}

// The compact form falls back to the same text on an unsupported code.
QString MoneyFormat::compact(qint64 minor, const QString &code)
{
    try {
        return Money::compact(minor, code);
    } catch (const UnsupportedCurrency &) {
        return unknownCurrency(code);
    }
}

// Axis labels fall back the same way, so a chart shows the message rather than a tick.
QString MoneyFormat::axisTick(qint64 minor, const QString &code)
{
    try {
        return Money::axisTick(minor, code);
    } catch (const UnsupportedCurrency &) {
        return unknownCurrency(code);
    }
}
