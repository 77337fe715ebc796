// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene_view.h"

#include <algorithm>
#include <cmath>

namespace {

// The pitch is fixed, so its cosine and sine are computed once.
const double kCosPitch = std::cos(SceneView::kPitch);
const double kSinPitch = std::sin(SceneView::kPitch);
// The viewer's distance: a point this far behind the origin is drawn at half size.
constexpr double kEye = 5;

} // namespace

// The scale fits 2.5 units across the width and 1.7 down the height. Example: 500 × 340 gives
// min(200, 200) = 200. The origin sits 66 % of the height below top.
SceneView::SceneView(double yaw, QSizeF size, double top)
    : m_yaw(yaw), m_cosYaw(std::cos(yaw)), m_sinYaw(std::sin(yaw)),
      m_scale(std::min(size.width() / 2.5, size.height() / 1.7)),
      m_origin(size.width() / 2, top + 0.66 * size.height())
{
}

SceneView SceneView::inItem(double yaw, QSizeF size)
{
    // Example: an item 320 px high gets a frame of 200 px drawn with its top 40 px down.
    const double frame = size.height() / kItemPerFrame;
    return SceneView(yaw, QSizeF(size.width(), frame), kRoomAbove * frame);
}

ViewPoint SceneView::turned(Point3 p) const
{
    // This first step turns the point about the vertical axis by the yaw.
    const double x1 = p.x * m_cosYaw + p.z * m_sinYaw;
    const double z1 = -p.x * m_sinYaw + p.z * m_cosYaw;
    // The second step tilts the turned point about the horizontal axis by the pitch. Height and
    // depth are mixed, so raised points move up the screen and towards the viewer.
    return {x1, p.y * kCosPitch + z1 * kSinPitch, -p.y * kSinPitch + z1 * kCosPitch};
}

QPointF SceneView::toScreen(ViewPoint p) const
{
    // Depth 0 keeps full size and depth 5 halves it. Screen y is flipped because view y points up.
    const double perspective = kEye / (p.depth + kEye);
    return {m_origin.x() + p.x * m_scale * perspective, m_origin.y() - p.y * m_scale * perspective};
}
