// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QPainter;

// Runs `paint`, which draws with `painter`, on a thread of the global pool while the caller waits.
//
// Qt 6.4's raster engine splits every fill of more than about a hundred spans into pieces for the
// global thread pool and waits for them, unless it already runs on a pool thread. A chart is many
// small faces and thin antialiased outlines, so those hand-offs cost far more than the pixels: a
// 3D frame spent most of its time waiting on them. Painting the whole chart as one pool task makes
// it one hand-off per frame instead of hundreds.
//
// `paint` runs right here instead when the painter does not paint on the CPU (a GPU engine belongs
// to its thread), when this is a pool thread already, or when the pool has no thread free
// (waiting behind other work would stall the frame).
void paintOnPoolThread(QPainter &painter, const std::function<void()> &paint);
