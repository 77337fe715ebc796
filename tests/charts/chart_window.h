// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QQuickWindow>

class QQuickItem;

// A window that shows one chart item on a white page, for reading back what was painted. The
// pixel ratio and the graphics API come from the environment (QT_SCALE_FACTOR, QT_QUICK_BACKEND,
// QSG_RHI_BACKEND); KOVANI_EXPECT_DPR and KOVANI_EXPECT_GRAPHICS ("software" or "opengl") say
// what the run is meant to use, so that a run that silently fell back fails instead.
class ChartWindow
{
public:
    explicit ChartWindow(QSize size = {320, 200});

    // Puts `item` in the window at `box` (logical pixels) and waits for a frame.
    void show(QQuickItem *item, const QRectF &box);
    // The frame as rendered, in device pixels.
    QImage grab();
    // The colour at a logical point of the frame.
    QColor colorAt(const QImage &frame, QPointF logical) const;
    // Sends a click at a logical point of the window.
    void click(QPointF logical);
    void key(int key);

    [[nodiscard]] double ratio() const { return m_window.effectiveDevicePixelRatio(); }
    // Empty when the window uses the pixel ratio and graphics API the run asked for.
    [[nodiscard]] QString setupProblem() const;
    QQuickWindow &window() { return m_window; }

private:
    QQuickWindow m_window;
};

// Colours within `tolerance` per channel (antialiasing, blending and texture filtering differ a
// little between renderers).
[[nodiscard]] bool near(const QColor &a, const QColor &b, int tolerance = 6);
