// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPointF>
#include <QSizeF>

// The crop page's geometry. The picture is shown centred in a square viewport of `side`,
// scaled so that at zoom 1 its shorter side fills the square, and moved by `offset`; the
// offset is always clamped so that the picture covers the whole square.
namespace AvatarCrop {

inline constexpr double kMinZoom = 1.0;
inline constexpr double kMaxZoom = 6.0;
// A wheel turn of this many units scales the zoom by its whole amount.
inline constexpr double kWheelUnits = 600.0;

[[nodiscard]] double clampZoom(double zoom);
// Screen pixels per picture pixel.
[[nodiscard]] double pixelScale(double side, QSizeF picture, double zoom);
[[nodiscard]] QPointF clampOffset(QPointF offset, QSizeF picture, double side, double zoom);
// The zoom after a wheel step; `deltaY` > 0 scrolls down, which zooms out.
[[nodiscard]] double wheelZoom(double zoom, double deltaY);
// The picture turned a quarter clockwise: width and height swap.
[[nodiscard]] QImage rotatedClockwise(const QImage &picture);
// What the square viewport shows, drawn at 512 × 512 (the circle is only a guide), as a
// picture; the caller encodes it.
[[nodiscard]] QImage cropped(const QImage &picture, double side, double zoom, QPointF offset);

} // namespace AvatarCrop
