// SPDX-License-Identifier: GPL-3.0-or-later
#include "host_window.h"

HostWindow::HostWindow()
{
    setTitle(QStringLiteral("Kovani"));
    setGeometry(10, 10, 1280, 720);
    setColor(Qt::transparent);
    setOpacity(0.0);
    // Frames may be swapped on the render thread; the window is touched on its own thread.
    connect(this, &QQuickWindow::frameSwapped, this, [this] {
        if (m_firstFrame)
            return;
        m_firstFrame = true;
        setOpacity(1.0);
        Q_EMIT firstFrame();
    }, Qt::QueuedConnection);
}
