// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Readable geometry in the chart tests' failure messages.
#include "charts/bar_layout.h"
#include "charts/line_layout.h"

#include <QLineF>
#include <QPointF>
#include <QRectF>

#include <ostream>

// gtest looks up PrintTo by argument type, so a failing comparison of these values prints
// coordinates like (10, 5) or [10, 0 100x6] rather than raw bytes.
inline void PrintTo(const QPointF &p, std::ostream *os)
{
    *os << '(' << p.x() << ", " << p.y() << ')';
}

inline void PrintTo(const QRectF &r, std::ostream *os)
{
    *os << '[' << r.x() << ", " << r.y() << ' ' << r.width() << 'x' << r.height() << ']';
}

inline void PrintTo(const QLineF &l, std::ostream *os)
{
    // A line prints as its two end points joined by a dash, for example (0, 5)-(4, 5).
    PrintTo(l.p1(), os);
    *os << "-";
    PrintTo(l.p2(), os);
}

inline void PrintTo(const BarHit &h, std::ostream *os)
{
    *os << "slot " << h.slot << " bar " << h.bar;
}

inline void PrintTo(const PointHit &h, std::ostream *os)
{
    *os << "series " << h.series << " point " << h.index;
}
