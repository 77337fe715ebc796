// SPDX-License-Identifier: GPL-3.0-or-later
// A chart painted on a pool thread comes out as it would here, and its failures reach the caller.
#include "charts/chart_painter.h"
#include "charts/pooled_paint.h"

#include <QImage>
#include <QPainter>
#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Enough faces, large and thin, that Qt splits their fills when painting here.
void paintFaces(QPainter &painter)
{
    // Forty overlapping antialiased quads, each in its own hue from i * 9, with the same
    // translucent second colour and a 0.7 width.
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (int i = 0; i < 40; ++i) {
        const QPolygonF face{QPointF(10 + i * 7, 20), QPointF(300 - i * 3, 30 + i), QPointF(280, 380 - i * 5),
                             QPointF(20 + i, 300)};
        paintPolygon(painter, face, QColor::fromHsv(i * 9, 180, 220), QColor(15, 23, 42, 90), 0.7);
    }
}

QImage painted(bool pooled, QThread **paintedOn = nullptr)
{
    // The pooled run and the direct run start from identical white premultiplied images, so their
    // results can be compared pixel for pixel.
    QImage image(320, 400, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The lambda records the thread it really runs on, which is how the tests see where
    // paintOnPoolThread ran it.
    const auto paint = [&] {
        if (paintedOn)
            *paintedOn = QThread::currentThread();
        paintFaces(painter);
    };
    if (pooled)
        paintOnPoolThread(painter, paint);
    else
        paint();
    return image;
}

} // namespace

TEST(PooledPaint, PaintsTheSamePixelsOnAPoolThread)
{
    QThread *thread = nullptr;
    const QImage pooled = painted(true, &thread);
    // The recorded thread must belong to the global pool, which shows the painting left the
    // calling thread.
    EXPECT_TRUE(QThreadPool::globalInstance()->contains(thread));
    // QImage equality is exact, with no colour tolerance.
    EXPECT_EQ(pooled, painted(false));
}

TEST(PooledPaint, AFailureReachesTheCaller)
{
    QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    // An exception thrown inside the painting function must come out of paintOnPoolThread on the
    // calling thread with its type kept.
    EXPECT_THROW(paintOnPoolThread(painter, [] { throw std::runtime_error("broken"); }), std::runtime_error);
}

TEST(PooledPaint, OnAPoolThreadItPaintsInPlace)
{
    QThread *caller = nullptr;
    QThread *paintedOn = nullptr;
    // When called from a pool thread, the painting must run on that same thread and not be passed
    // on to another.
    QThreadPool::globalInstance()->start([&] {
        caller = QThread::currentThread();
        QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        paintOnPoolThread(painter, [&] { paintedOn = QThread::currentThread(); });
    });
    // Waiting for the pool makes caller and paintedOn safe to read after the task.
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(paintedOn, caller);
}
