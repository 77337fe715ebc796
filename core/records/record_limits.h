// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

// The limits that the screens, kovani-cli and the account service hold typed text to, kept
// beside the record checks so that every side agrees. Lengths count UTF-16 code units, as
// QString::size() does.
namespace RecordLimits {

// A transaction's merchant or payee, once trimmed: at least one character, at most 80.
inline constexpr qsizetype merchantMax = 80;
// Text from outside (a statement's payee) held to a limit: cut at `max` code units, never
// between the halves of a surrogate pair, and trimmed again so no blank ends it.
[[nodiscard]] inline QString cutTo(const QString &text, qsizetype max)
{
    if (text.size() <= max)
        return text;
    const qsizetype end = text.at(max - 1).isHighSurrogate() ? max - 1 : max;
    return text.left(end).trimmed();
}

// A transaction's note: typing stops at 240 characters.
inline constexpr qsizetype noteMax = 240;

// A wallet's colour is an index into a palette of eight. Any stored index has a colour: it
// wraps, negative ones too.
inline constexpr int walletColours = 8;
[[nodiscard]] constexpr int walletColourSlot(int index)
{
    return ((index % walletColours) + walletColours) % walletColours;
}
// A new wallet takes the colour after those of the wallets already there.
[[nodiscard]] constexpr int nextWalletColour(qsizetype walletCount)
{
    return int(walletCount % walletColours);
}

// A password being chosen: 8 to 1024 characters, blanks included.
inline constexpr qsizetype passwordMin = 8;
inline constexpr qsizetype passwordMax = 1024;
// The codes the service mails: six digits confirm an address, eight characters reset a password.
inline constexpr int emailCodeLength = 6;
inline constexpr int resetCodeLength = 8;

} // namespace RecordLimits
