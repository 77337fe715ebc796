// SPDX-License-Identifier: GPL-3.0-or-later
#include "avatar_preset_disc.h"

#include "avatar_presets.h"

#include <QPainter>

// Paints one preset from AvatarPresets::all() as a round disc, centred in the item's smaller side
// and without the highlight. An index outside the list paints nothing, and setPreset repaints only
// when the index changes.
AvatarPresetDisc::AvatarPresetDisc(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void AvatarPresetDisc::setPreset(int preset)
{
    if (preset == m_preset)
        return;
    m_preset = preset;
    Q_EMIT presetChanged();
    update();
}

void AvatarPresetDisc::paint(QPainter *painter)
{
    const QList<AvatarPreset> &presets = AvatarPresets::all();
    if (m_preset < 0 || m_preset >= presets.size())
        return;
    const double side = std::min(width(), height());
    AvatarPresets::paint(*painter, QRectF((width() - side) / 2, (height() - side) / 2, side, side),
                         presets[m_preset], false, true);
}
