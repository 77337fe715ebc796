// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene_painter.h"

#include "charts/chart_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

namespace {

constexpr double kFaded = 0.4;

} // namespace

void paintScene(QPainter &painter, const Scene &scene, const SceneView &view, int selected, int selectedMonth,
                const QColor &surface, const QFont &font)
{
    // Fading only happens while something is selected.
    const bool selecting = selected >= 0;
    const QColor outline = fadedColor(surface, 0.35);
    QList<ViewPoint> turned;
    QPolygonF polygon;
    // Faces are drawn back to front, so nearer faces cover farther ones.
    for (int index : paintOrder(scene, view)) {
        const SceneFace &face = scene.faces[index];
        // Shading needs three points, so smaller faces are skipped.
        if (face.points.size() < 3)
            continue;
        // The buffers are resized rather than rebuilt, so their storage is reused from face to
        // face.
        turned.resize(face.points.size());
        polygon.resize(face.points.size());
        // Each point is turned once, and the result serves both the shading and the screen
        // position.
        for (qsizetype i = 0; i < face.points.size(); ++i) {
            turned[i] = view.turned(face.points[i]);
            polygon[i] = view.toScreen(turned[i]);
        }
        QColor fill = shadeFace(face.color, turned[0], turned[1], turned[2]);
        // Faces with hit < 0, such as the floor, never fade.
        if (selecting && face.hit >= 0 && face.hit != selected)
            fill = fadedColor(fill, kFaded);
        paintPolygon(painter, polygon, fill, outline, 0.7);
    }
    // Markers are drawn after all faces and are not depth sorted, so a marker always shows over
    // any ribbon in front of it.
    for (const SceneMarker &marker : scene.markers) {
        const bool faded = selecting && marker.series != selected;
        // A selection without a month (pie or bar, month −1) enlarges no marker.
        const bool chosen = marker.series == selected && marker.month == selectedMonth && selectedMonth >= 0;
        paintDot(painter, view.project(marker.at), chosen ? 8 : 4.5,
                 faded ? fadedColor(marker.color, kFaded) : marker.color, 2,
                 fadedColor(Qt::white, faded ? 0.4 : 0.95));
    }
    for (const SceneLabel &label : scene.labels) {
        // The font is copied for each label, with its pixel size taken from the label and set
        // bold.
        QFont labelFont(font);
        labelFont.setPixelSize(int(label.size));
        labelFont.setBold(true);
        const QPointF at = view.project(label.at);
        const QFontMetricsF metrics(labelFont);
        const QSizeF size(metrics.horizontalAdvance(label.text) + 4, metrics.height());
        // The text rectangle is the text's advance plus 4 px wide and centred on the projected
        // point.
        paintText(painter, QRectF(at - QPointF(size.width() / 2, size.height() / 2), size), label.text, labelFont,
                  label.color);
    }
}
