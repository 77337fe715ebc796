// SPDX-License-Identifier: GPL-3.0-or-later
#include "pooled_paint.h"

#include <QPaintEngine>
#include <QPainter>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <exception>

void paintOnPoolThread(QPainter &painter, const std::function<void()> &paint)
{
    QThreadPool *pool = QThreadPool::globalInstance();
    const QPaintEngine *engine = painter.paintEngine();
    // Only raster painting is handed to the pool. A null engine, another engine type, or a caller
    // that is already a pool thread falls through to the direct call at the end.
    const bool offThread = engine && engine->type() == QPaintEngine::Raster && !pool->contains(QThread::currentThread());
    if (offThread) {
        QSemaphore done;
        std::exception_ptr failure;
        // tryStart returns false without queuing when no pool thread is free. The lambda captures
        // these locals by reference, which holds because the caller blocks on done until the task
        // releases it.
        const bool started = pool->tryStart([&] {
            try {
                paint();
            } catch (...) {
                failure = std::current_exception();
            }
            done.release();
        });
        if (started) {
            done.acquire();
            // An exception from paint is carried back and rethrown on the caller's thread instead
            // of being lost in the pool task.
            if (failure)
                std::rethrow_exception(failure);
            return;
        }
    }
    paint();
}
