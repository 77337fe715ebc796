// SPDX-License-Identifier: GPL-3.0-or-later
#include "load_connection.h"

LoadConnection::LoadConnection(QHostAddress from, quint16 port) : m_from(std::move(from)), m_port(port)
{
    // When the connection comes up, the request that request() queued is written and m_pending is
    // emptied in the same step, so a later reconnection never sends it a second time.
    QObject::connect(&m_socket, &QTcpSocket::connected, [this] {
        m_socket.write(std::exchange(m_pending, {}));
    });
    QObject::connect(&m_socket, &QTcpSocket::readyRead, [this] { readAnswer(); });
    // A waiting callback in m_done means a request is still owed its answer, so the caller gets
    // status 0; with none waiting, the close is ignored. The abort returns the socket to
    // UnconnectedState, so the next request() binds and connects afresh.
    QObject::connect(&m_socket, &QTcpSocket::errorOccurred, [this](QAbstractSocket::SocketError) {
        // A keep-alive connection the server closed while idle is not an error.
        if (m_done)
            fail();
        m_socket.abort();
    });
}

void LoadConnection::request(const QByteArray &method, const QByteArray &path, const QByteArray &fields,
                             const QByteArray &body, Done done)
{
    m_done = std::move(done);
    m_in.clear();
    QByteArray bytes = method + ' ' + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + fields;
    // A POST with an empty body still gets "Content-Length: 0", while a bodiless GET gets no
    // length at all.
    if (!body.isEmpty() || method != "GET")
        bytes += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    bytes += "\r\n" + body;
    // While the socket is still looking up or connecting, only m_pending is replaced, and the
    // connected handler sends it. Only an unconnected socket binds to m_from on any port and
    // dials, so the server sees the chosen loopback address.
    if (m_socket.state() == QAbstractSocket::ConnectedState) {
        m_socket.write(bytes);
        return;
    }
    m_pending = bytes;
    if (m_socket.state() == QAbstractSocket::UnconnectedState) {
        m_socket.bind(m_from, 0);
        m_socket.connectToHost(QHostAddress::LocalHost, m_port);
    }
}

void LoadConnection::readAnswer()
{
    m_in += m_socket.readAll();
    const qsizetype end = m_in.indexOf("\r\n\r\n");
    // Bytes that arrive while no callback waits stay in m_in until the next request() clears them.
    if (end < 0 || !m_done)
        return;
    const QByteArray head = m_in.left(end);
    qsizetype length = 0;
    int retryAfter = 0;
    for (const QByteArray &line : head.split('\n')) {
        const QByteArray lower = line.toLower();
        if (lower.startsWith("content-length:"))
            length = line.mid(15).trimmed().toLongLong();
        else if (lower.startsWith("retry-after:"))
            retryAfter = line.mid(12).trimmed().toInt();
    }
    // Waits until the body is whole. For example, a head ending at 120 with Content-Length 30
    // needs 154 bytes in m_in.
    if (m_in.size() < end + 4 + length)
        return;
    // The status is the three characters after "HTTP/1.1 ".
    const int status = head.mid(9, 3).toInt();
    const QByteArray body = m_in.mid(end + 4, length);
    const bool close = head.toLower().contains("\r\nconnection: close");
    m_in.clear();
    if (close)
        m_socket.abort();
    // m_done is emptied before it is called, so the callback may issue the next request on this
    // same connection.
    std::exchange(m_done, {})(status, retryAfter, body);
}

void LoadConnection::fail()
{
    // Partial input is dropped, and the caller gets status 0 with an empty body.
    m_in.clear();
    std::exchange(m_done, {})(0, 0, {});
}
