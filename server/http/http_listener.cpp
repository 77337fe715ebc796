// SPDX-License-Identifier: GPL-3.0-or-later
#include "http/http_listener.h"

#include <QTimer>

#include <cstdio>

HttpListener::HttpListener(std::function<void(qintptr)> onConnection, QObject *parent)
    : QTcpServer(parent), m_onConnection(std::move(onConnection))
{
    // Qt pauses accepting after a failed accept (no descriptors or memory left) and never
    // resumes by itself.
    connect(this, &QTcpServer::acceptError, this, [this](QAbstractSocket::SocketError) { backOff(); });
}

void HttpListener::incomingConnection(qintptr descriptor)
{
    m_backoffMs = 0;
    m_onConnection(descriptor);
}

void HttpListener::backOff()
{
    pauseAccepting();
    m_backoffMs = m_backoffMs == 0 ? 50 : qMin(m_backoffMs * 2, 1000);
    if (m_backoffMs == 1000)
        std::fprintf(stderr, "kovani-server: cannot accept connections: %s\n", qPrintable(errorString()));
    QTimer::singleShot(m_backoffMs, this, [this] { resumeAccepting(); });
}
