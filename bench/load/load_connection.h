// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QTcpSocket>

#include <functional>

// One keep-alive HTTP/1.1 connection from a chosen loopback address, one request at a time.
// Reconnects when the server closed it in between. Enough HTTP for the load driver's requests:
// answers framed by Content-Length.
class LoadConnection
{
public:
    // status 0: no answer (refused, reset or closed before the answer was whole);
    // retryAfter: the seconds a 503 asks to wait, or 0.
    using Done = std::function<void(int status, int retryAfter, const QByteArray &body)>;

    LoadConnection(QHostAddress from, quint16 port);

    void request(const QByteArray &method, const QByteArray &path, const QByteArray &fields, const QByteArray &body,
                 Done done);

private:
    void readAnswer();
    void fail();

    QHostAddress m_from;
    quint16 m_port;
    QTcpSocket m_socket;
    QByteArray m_pending; // the request waiting for the connection
    QByteArray m_in;
    Done m_done;
};
