// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_setup.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>

QRect WindowSetup::centred(const QRect &available, QSize size)
{
    QRect r(QPoint(0, 0), size);
    r.moveCenter(available.center());
    // A window larger than the screen keeps its title bar reachable.
    r.moveLeft(std::max(r.left(), available.left()));
    r.moveTop(std::max(r.top(), available.top()));
    return r;
}

void WindowSetup::apply(QWindow &window)
{
    window.setFlag(Qt::FramelessWindowHint, true);
    // Full screen, maximised and minimised all give way to a normal window.
    if (window.windowStates() & (Qt::WindowFullScreen | Qt::WindowMaximized | Qt::WindowMinimized))
        window.setWindowStates(Qt::WindowNoState);
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        window.setGeometry(centred(screen->availableGeometry(), kSize));
    else
        window.resize(kSize);
    window.setMinimumSize(kMinimumSize);
    window.setTitle(QStringLiteral("Kovani"));
}
