// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

class QPainter;
class QRectF;

// One of the generated profile pictures: an icon on a diagonal gradient.
struct AvatarPreset
{
    QString name;
    QString icon; // a glyph name of the icon font
    QColor from;  // top left
    QColor to;    // bottom right
};

namespace AvatarPresets {

// The side of every profile photo the app uploads.
inline constexpr int kSide = 512;
inline constexpr int kJpegQuality = 88;

// The twelve presets in the order the picker shows them.
[[nodiscard]] const QList<AvatarPreset> &all();

// Paints the preset into `rect`: the gradient, with `highlight` a soft light at the upper
// left, and the icon in white at 52 % of the side. A disc when `round`.
void paint(QPainter &painter, const QRectF &rect, const AvatarPreset &preset, bool highlight, bool round);
// The uploaded form: 512 × 512, highlight on, square, as JPEG.
[[nodiscard]] QByteArray render(const AvatarPreset &preset);

} // namespace AvatarPresets

// A 512 × 512 picture as the JPEG the service keeps (quality 88, no transparency); empty
// when the picture is not that size or cannot be encoded.
[[nodiscard]] QByteArray avatarJpegFromImage(const QImage &image);
