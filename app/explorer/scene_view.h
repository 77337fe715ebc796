// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>
#include <QSizeF>

// A point of a small 3D scene: x to the right, y up, z away from the viewer.
struct Point3
{
    double x = 0;
    double y = 0;
    double z = 0;

    friend bool operator==(const Point3 &, const Point3 &) = default;
};

// A point turned to the viewer: `x` and `y` across and up the screen before perspective, `depth`
// away from the viewer (larger is farther).
struct ViewPoint
{
    double x = 0;
    double y = 0;
    double depth = 0;
};

// How a scene is seen: turned by `yaw` about the vertical axis, tilted by a fixed pitch towards
// the viewer, scaled to fit the size and drawn with a gentle perspective around an origin a
// little below the middle.
class SceneView
{
public:
    static constexpr double kPitch = 0.78;

    SceneView(double yaw, QSizeF size, double top = 0);

    // The view of a scene drawn in an item of `size`. Seen from the fixed pitch, a scene sized to
    // its frame reaches out of it: turned so that a corner of the lines' floor faces the viewer,
    // its month labels reach about 1.45 frame heights down, and a tall line at the back corner
    // about 0.2 above the top. The frame is therefore the item's height less room for both.
    [[nodiscard]] static SceneView inItem(double yaw, QSizeF size);
    static constexpr double kItemPerFrame = 1.6;
    static constexpr double kRoomAbove = 0.2;

    [[nodiscard]] double yaw() const { return m_yaw; }
    [[nodiscard]] double scale() const { return m_scale; }
    [[nodiscard]] QPointF origin() const { return m_origin; }

    [[nodiscard]] ViewPoint turned(Point3 point) const;
    [[nodiscard]] QPointF toScreen(ViewPoint point) const;
    [[nodiscard]] QPointF project(Point3 point) const { return toScreen(turned(point)); }

private:
    double m_yaw;
    double m_cosYaw;
    double m_sinYaw;
    double m_scale;
    QPointF m_origin;
};
