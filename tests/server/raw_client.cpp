// SPDX-License-Identifier: GPL-3.0-or-later
#include "raw_client.h"

#include <QTest>

RawClient::RawClient(quint16 port, const QHostAddress &from)
{
    // Binding port 0 on `from` chooses only the source address; the system still picks the source
    // port.
    m_socket.bind(from, 0);
    m_socket.connectToHost(QHostAddress::LocalHost, port);
    // qWaitFor keeps the event loop running, so the in-process server can accept while the client
    // waits, for up to 5 s.
    m_connected = QTest::qWaitFor([this] { return m_socket.state() == QAbstractSocket::ConnectedState; }, 5000);
}

void RawClient::send(const QByteArray &bytes)
{
    m_socket.write(bytes);
    // flush pushes the bytes onto the socket now instead of at the next event loop turn.
    m_socket.flush();
}

void RawClient::take()
{
    m_received += m_socket.readAll();
}

bool RawClient::waitClosed(int ms)
{
    // Each check first drains the socket, so bytes that arrived just before the close still land
    // in m_received.
    return QTest::qWaitFor(
        [this] {
            take();
            return m_socket.state() == QAbstractSocket::UnconnectedState;
        },
        ms);
}

bool RawClient::waitFor(const QByteArray &text, int ms)
{
    return QTest::qWaitFor(
        [&] {
            take();
            return m_received.contains(text);
        },
        ms);
}

const QByteArray &RawClient::received()
{
    take();
    return m_received;
}

namespace {

// Matches the field name case-insensitively and returns the trimmed value of the first match.
// colon > 0 skips lines that begin with a colon. Returns empty when no line matches.
QByteArray fieldIn(const QByteArray &head, const QByteArray &name)
{
    for (const QByteArray &line : head.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

} // namespace

QList<int> statusesIn(QByteArray stream)
{
    QList<int> statuses;
    // The loop walks answer by answer. For "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200
    // OK\r\nContent-Length: 2\r\n\r\nok" it yields [100, 200]. It stops at the first incomplete
    // head or at anything that is not an answer line.
    while (stream.startsWith("HTTP/1.1 ")) {
        const qsizetype end = stream.indexOf("\r\n\r\n");
        if (end < 0)
            break;
        const QByteArray head = stream.left(end);
        // Characters 9 to 11 hold the status, right after the 9-byte "HTTP/1.1 ".
        statuses.append(head.mid(9, 3).toInt());
        // Drops the head, the blank line (4 bytes) and the body. Without a Content-Length the
        // empty field converts to 0, so a bodiless 100 answer advances straight to the next one.
        stream.remove(0, end + 4 + fieldIn(head, "content-length").toLongLong());
    }
    return statuses;
}

QByteArray fieldOfFirst(const QByteArray &stream, const QByteArray &name)
{
    return fieldIn(stream.left(stream.indexOf("\r\n\r\n")), name);
}
