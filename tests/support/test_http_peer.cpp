// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_http_peer.h"

#include <QTcpSocket>
#include <QTimer>

// Listens before any connection is wired, so baseAddress is usable as soon as the constructor
// returns.
TestHttpPeer::TestHttpPeer(Handler handler, QObject *parent) : QObject(parent), m_handler(std::move(handler))
{
    // Port 0 lets the system choose a free loopback port; baseAddress reads the chosen one back
    // through serverPort.
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        // One newConnection signal can stand for several queued connections, so the loop drains
        // all of them.
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            // readyRead can fire with only part of a request; serve returns early until
            // takeRequest finds a whole one.
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
            // Each socket deletes itself once the client closes it.
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QString TestHttpPeer::baseAddress() const
{
    return QStringLiteral("http://127.0.0.1:%1/api/v1").arg(m_server.serverPort());
}

int TestHttpPeer::count(const QByteArray &path) const
{
    // Matches by suffix, so count("/sync") counts "/api/v1/sync". A path with anything after that
    // suffix is not counted.
    return static_cast<int>(std::count_if(m_requests.cbegin(), m_requests.cend(),
                                          [&](const Request &r) { return r.path.endsWith(path); }));
}

std::optional<TestHttpPeer::Request> TestHttpPeer::takeRequest(QTcpSocket *socket)
{
    // Unparsed bytes live in a dynamic "buffered" property on the socket. Each socket therefore
    // keeps its own buffer across readyRead calls, and a static method can reach it.
    const QByteArray buffered = socket->property("buffered").toByteArray() + socket->readAll();
    socket->setProperty("buffered", buffered);
    // Nothing is parsed until the blank line that ends the head arrives; until then the bytes only
    // accumulate.
    const qsizetype headEnd = buffered.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return std::nullopt;
    Request request;
    // Lines are split on '\n' and trimmed, which drops the '\r'. For "POST /api/v1/sync HTTP/1.1",
    // method is "POST" and path is "/api/v1/sync".
    const QList<QByteArray> lines = buffered.left(headEnd).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.path = first.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines.at(i).indexOf(':');
        // colon > 0 skips lines with no header name. If a name repeats, the last value replaces
        // the earlier ones in the hash.
        if (colon > 0)
            request.headers.insert(lines.at(i).left(colon).trimmed().toLower(), lines.at(i).mid(colon + 1).trimmed());
    }
    // With no Content-Length header the body is empty. With headEnd 100 and length 20, the whole
    // request needs 124 bytes.
    const qsizetype length = request.headers.value("content-length", "0").toLongLong();
    // The buffer was already saved above, so a short body simply waits for the next readyRead.
    if (buffered.size() < headEnd + 4 + length)
        return std::nullopt;
    request.body = buffered.mid(headEnd + 4, length);
    // Bytes beyond this request are left on the socket for the next call.
    socket->setProperty("buffered", buffered.mid(headEnd + 4 + length));
    return request;
}

void TestHttpPeer::serve(QTcpSocket *socket)
{
    const std::optional<Request> taken = takeRequest(socket);
    if (!taken)
        return;
    const Request &request = *taken;
    // The request is recorded before the handler runs, so silent requests are counted too.
    m_requests.append(request);
    const Answer answer = m_handler(request);
    // A silent answer leaves the socket open with no reply, so the client must time out or give up
    // on its own.
    if (answer.silent)
        return;
    // The lambda captures answer by value because a delayed send runs after serve has returned.
    auto send = [socket, answer] {
        socket->write("HTTP/1.1 " + QByteArray::number(answer.status) + " X\r\nContent-Type: " + answer.contentType
                      + "\r\nContent-Length: " + QByteArray::number(answer.body.size()) + "\r\n\r\n" + answer.body);
    };
    if (answer.delayMs > 0)
        QTimer::singleShot(answer.delayMs, socket, send);
    else
        send();
}
