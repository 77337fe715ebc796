// SPDX-License-Identifier: GPL-3.0-or-later
#include "wallet_palette.h"

#include <array>

namespace {

struct Pair
{
    QRgb first;
    QRgb second;
};

// The array holds count() pairs, and color and deep index it only through slot(index).
constexpr std::array<Pair, WalletPalette::count()> kPairs{{
    {0x1D4ED8, 0x0B1B3F},
    {0x0F766E, 0x134E4A},
    {0x4F46E5, 0x312E81},
    {0xB45309, 0x78350F},
    {0xBE185D, 0x831843},
    {0x6D28D9, 0x4C1D95},
    {0x15803D, 0x14532D},
    {0x475569, 0x1E293B},
}};

} // namespace

WalletPalette::WalletPalette(QObject *parent) : QObject(parent) {}

int WalletPalette::slot(int index)
{
    return RecordLimits::walletColourSlot(index);
}

QColor WalletPalette::color(int index)
{
    // fromRgb(QRgb) ignores the alpha byte, so these values without alpha give opaque colours.
    return QColor::fromRgb(kPairs[size_t(slot(index))].first);
}

QColor WalletPalette::deep(int index)
{
    return QColor::fromRgb(kPairs[size_t(slot(index))].second);
}
