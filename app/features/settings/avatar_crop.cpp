// SPDX-License-Identifier: GPL-3.0-or-later
#include "avatar_crop.h"

#include "avatar_presets.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace AvatarCrop {

// Pure crop geometry shared by the viewport and the export. Zoom is kept within
// kMinZoom..kMaxZoom, and a non-finite zoom becomes kMinZoom. pixelScale turns zoom into screen
// pixels per picture pixel, and clampOffset limits the pan so the scaled picture still covers the
// square. cropped repeats the same scale and offset at AvatarPresets::kSide, so the saved image
// matches the view.
double clampZoom(double zoom)
{
    if (!std::isfinite(zoom))
        return kMinZoom;
    return std::clamp(zoom, kMinZoom, kMaxZoom);
}

double pixelScale(double side, QSizeF picture, double zoom)
{
    const double shorter = std::min(picture.width(), picture.height());
    // An empty picture gives scale 0 instead of a division by zero. For example, side 300, picture
    // 600×400 and zoom 2 give 300/400*2 = 1.5.
    return shorter > 0 ? side / shorter * clampZoom(zoom) : 0;
}

QPointF clampOffset(QPointF offset, QSizeF picture, double side, double zoom)
{
    const double scale = pixelScale(side, picture, zoom);
    // Each limit is half the overhang. For example, 600×400 at scale 0.75 in side 300 gives width
    // 450, so maxX is 75 and maxY is 0.
    const double maxX = std::max(0.0, (picture.width() * scale - side) / 2);
    const double maxY = std::max(0.0, (picture.height() * scale - side) / 2);
    return {std::clamp(offset.x(), -maxX, maxX), std::clamp(offset.y(), -maxY, maxY)};
}

double wheelZoom(double zoom, double deltaY)
{
    // A deltaY of 120 gives the factor 1 - 120/600 = 0.8, and clamping keeps large steps within
    // range.
    return clampZoom(zoom * (1 - deltaY / kWheelUnits));
}

QImage rotatedClockwise(const QImage &picture)
{
    return picture.transformed(QTransform().rotate(90));
}

QImage cropped(const QImage &picture, double side, double zoom, QPointF offset)
{
    const int out = AvatarPresets::kSide;
    QImage image(out, out, QImage::Format_RGB32);
    image.fill(Qt::black);
    if (picture.isNull() || side <= 0)
        return image;
    // k maps viewport pixels to output pixels, and scaling both offset and scale by it keeps the
    // output proportional to the view.
    const double k = out / side;
    const QPointF clamped = clampOffset(offset, picture.size(), side, zoom);
    const double scale = pixelScale(side, picture.size(), zoom) * k;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate((clamped.x() + side / 2) * k, (clamped.y() + side / 2) * k);
    painter.scale(scale, scale);
    painter.drawImage(QPointF(-picture.width() / 2.0, -picture.height() / 2.0), picture);
    painter.end();
    return image;
}

} // namespace AvatarCrop
