// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scene.h"

class QFont;
class QPainter;

// Paints a scene as seen through `view`: faces shaded and in painting order, then markers, then
// labels. While `selected` names an item or series, the faces and markers of the others fade;
// the marker of `selected` in `selectedMonth` is drawn larger. `surface` outlines the faces and
// `font` gives the labels' face.
void paintScene(QPainter &painter, const Scene &scene, const SceneView &view, int selected, int selectedMonth,
                const QColor &surface, const QFont &font);
