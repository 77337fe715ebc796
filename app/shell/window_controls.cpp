// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_controls.h"

#include <QWindow>

WindowControls::WindowControls(QObject *parent) : QObject(parent) {}

// Setting the same window again emits nothing.
void WindowControls::setWindow(QWindow *window)
{
    if (window == m_window)
        return;
    // Stops listening to the previous window's state changes.
    if (m_window)
        disconnect(m_window, nullptr, this, nullptr);
    m_window = window;
    if (m_window)
        connect(m_window, &QWindow::windowStateChanged, this, &WindowControls::follow);
    Q_EMIT windowChanged();
    // Reads the new window's state at once rather than waiting for its next change. With no
    // window, maximised becomes false.
    follow();
}

void WindowControls::follow()
{
    // Tests only the maximised flag among the window's states.
    setMaximised(m_window && (m_window->windowStates() & Qt::WindowMaximized));
}

void WindowControls::setMaximised(bool maximised)
{
    if (maximised == m_maximised)
        return;
    m_maximised = maximised;
    Q_EMIT maximisedChanged();
}

QString WindowControls::maximiseLabel() const
{
    return m_maximised ? QStringLiteral("Restore") : QStringLiteral("Maximise");
}

void WindowControls::minimise()
{
    if (m_window)
        m_window->showMinimized();
}

void WindowControls::toggleMaximised()
{
    if (!m_window)
        return;
    // Flips the recorded state, not the one the window reports.
    const bool maximise = !m_maximised;
    if (maximise)
        m_window->showMaximized();
    else
        m_window->showNormal();
    // Some window systems confirm later, or not at all; the button reads right either way, and
    // a state the window reports afterwards still wins.
    setMaximised(maximise);
}

void WindowControls::close()
{
    if (m_window)
        m_window->close();
}

void WindowControls::startMove()
{
    if (m_window)
        m_window->startSystemMove();
}

void WindowControls::startResize(int edges)
{
    // Resizing from an edge is ignored while maximised.
    if (m_window && !m_maximised)
        m_window->startSystemResize(Qt::Edges(edges));
}
