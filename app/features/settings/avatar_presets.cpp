// SPDX-License-Identifier: GPL-3.0-or-later
#include "avatar_presets.h"

#include "theme/app_theme.h"

#include <QBuffer>
#include <QFont>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace AvatarPresets {

// Draws the generated avatars and encodes avatar pictures as JPEG. all holds the fixed preset
// list, whose indices pick a preset. paint draws one preset into a rectangle: a diagonal gradient,
// an optional soft light and a white icon glyph, clipped to a disc when round is set. render
// paints a preset square at kSide with the light and hands it to avatarJpegFromImage.
// avatarJpegFromImage is also the encoder for cropped photos, and it accepts only kSide × kSide
// images.
const QList<AvatarPreset> &all()
{
    static const QList<AvatarPreset> presets{
        {QStringLiteral("rocket"), QStringLiteral("rocket_launch"), QColor(0x6366F1), QColor(0x8B5CF6)},
        {QStringLiteral("savings"), QStringLiteral("savings"), QColor(0xEC4899), QColor(0xF97316)},
        {QStringLiteral("diamond"), QStringLiteral("diamond"), QColor(0x0EA5E9), QColor(0x2563EB)},
        {QStringLiteral("leaf"), QStringLiteral("eco"), QColor(0x10B981), QColor(0x84CC16)},
        {QStringLiteral("paw"), QStringLiteral("pets"), QColor(0xF59E0B), QColor(0xEF4444)},
        {QStringLiteral("bolt"), QStringLiteral("bolt"), QColor(0xFACC15), QColor(0xF97316)},
        {QStringLiteral("sail"), QStringLiteral("sailing"), QColor(0x14B8A6), QColor(0x0EA5E9)},
        {QStringLiteral("flower"), QStringLiteral("local_florist"), QColor(0xD946EF), QColor(0xF43F5E)},
        {QStringLiteral("star"), QStringLiteral("star"), QColor(0x3B82F6), QColor(0x06B6D4)},
        {QStringLiteral("coffee"), QStringLiteral("coffee"), QColor(0x92400E), QColor(0xD97706)},
        {QStringLiteral("music"), QStringLiteral("music_note"), QColor(0x7C3AED), QColor(0xDB2777)},
        {QStringLiteral("plane"), QStringLiteral("flight_takeoff"), QColor(0x0F172A), QColor(0x475569)},
    };
    return presets;
}

void paint(QPainter &painter, const QRectF &rect, const AvatarPreset &preset, bool highlight, bool round)
{
    // save and restore bracket the clip, render hints, pen, brush and font, so the caller's
    // painter comes back unchanged.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (round) {
        QPainterPath disc;
        disc.addEllipse(rect);
        painter.setClipPath(disc);
    }
    QLinearGradient gradient(rect.topLeft(), rect.bottomRight());
    gradient.setColorAt(0, preset.from);
    gradient.setColorAt(1, preset.to);
    painter.fillRect(rect, gradient);

    // The side is taken from the width alone. Both callers here pass squares.
    const double side = rect.width();
    if (highlight) {
        // A soft light: centred at a quarter across and a fifth down, over 55 % of the side.
        const QPointF centre(rect.left() + side * 0.25, rect.top() + side * 0.2);
        QRadialGradient light(centre, side * 0.55);
        light.setColorAt(0, QColor(255, 255, 255, 56));
        light.setColorAt(1, QColor(255, 255, 255, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(light);
        painter.drawEllipse(centre, side * 0.55, side * 0.55);
    }

    QFont font(AppTheme::iconFont());
    // The glyph is 52% of the side and at least 1 pixel, so a tiny rect still gives a valid size.
    // For example, side 512 gives 266.
    font.setPixelSize(qMax(1, qRound(side * 0.52)));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(rect, Qt::AlignCenter, preset.icon);
    painter.restore();
}

QByteArray render(const AvatarPreset &preset)
{
    QImage image(kSide, kSide, QImage::Format_RGB32);
    image.fill(preset.from);
    QPainter painter(&image);
    // round is false because an RGB32 image has no transparency to show outside a disc, so the
    // whole square is painted.
    paint(painter, QRectF(0, 0, kSide, kSide), preset, true, false);
    // The painter must end before the image is read for encoding.
    painter.end();
    return avatarJpegFromImage(image);
}

} // namespace AvatarPresets

QByteArray avatarJpegFromImage(const QImage &image)
{
    // Any other size returns an empty array, which save and render pass on as their failure.
    if (image.size() != QSize(AvatarPresets::kSide, AvatarPresets::kSide))
        return {};
    // RGB32 carries no alpha, so any transparency is dropped before JPEG encoding.
    QImage flat = image.convertToFormat(QImage::Format_RGB32);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(AvatarPresets::kJpegQuality);
    // A failed write gives empty bytes rather than a partial JPEG.
    if (!writer.write(flat))
        return {};
    return bytes;
}
