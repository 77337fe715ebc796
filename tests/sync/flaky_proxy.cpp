// SPDX-License-Identifier: GPL-3.0-or-later
#include "flaky_proxy.h"

#include "test_http_peer.h"

#include <QNetworkReply>
#include <QPointer>
#include <QTcpSocket>

FlakyProxy::FlakyProxy(QString target, unsigned seed, QObject *parent)
    : QObject(parent), m_target(std::move(target)), m_random(seed)
{
    // Port 0 lets the system choose a free loopback port.
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QString FlakyProxy::baseAddress() const
{
    // Unlike TestHttpPeer this has no "/api/v1", because forwarded paths already carry it.
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort());
}

// Both values are compared against a draw from 0 to 99: 0 disables the fault and 100 makes it
// certain.
void FlakyProxy::setFaults(int dropPercent, int replayPercent)
{
    m_drop = dropPercent;
    m_replay = replayPercent;
}

void FlakyProxy::serve(QTcpSocket *socket)
{
    const std::optional<TestHttpPeer::Request> request = TestHttpPeer::takeRequest(socket);
    if (!request)
        return;
    // A gated request is answered here and never forwarded, takes no random draw and counts as
    // neither replayed nor dropped.
    if (m_gate) {
        if (const std::optional<int> status = m_gate(request->path, request->body)) {
            const QByteArray answer = R"({"error":{"code":"refused","message":"Refused on the way."}})";
            socket->write("HTTP/1.1 " + QByteArray::number(*status) + " X\r\nContent-Type: application/json\r\n"
                          "Content-Length: " + QByteArray::number(answer.size()) + "\r\n\r\n" + answer);
            return;
        }
    }
    std::uniform_int_distribution<int> percent(0, 99);
    // With m_replay 10, draws 0 to 9 replay the request, so about 10% of requests reach the
    // service twice.
    const int copies = percent(m_random) < m_replay ? 2 : 1;
    if (copies == 2)
        ++m_replayed;
    // Only the method, path, Authorization header and body are passed on.
    forward(socket, request->method, request->path, request->headers.value("authorization"), request->body, copies);
}

void FlakyProxy::forward(QTcpSocket *socket, QByteArray method, QByteArray path, QByteArray authorization,
                         QByteArray body, int copiesLeft)
{
    QNetworkRequest request(QUrl(m_target + QString::fromLatin1(path)));
    request.setRawHeader("Content-Type", "application/json");
    if (!authorization.isEmpty())
        request.setRawHeader("Authorization", authorization);
    QNetworkReply *reply = m_network.sendCustomRequest(request, method, body);
    // The client may disconnect, and so be deleted, before the service answers; QPointer turns
    // that into a null check.
    QPointer<QTcpSocket> client(socket);
    // Everything is captured by value because forward returns long before the reply finishes.
    connect(reply, &QNetworkReply::finished, this, [=, this] {
        reply->deleteLater();
        if (!client)
            return;
        // For a replay the first answer is thrown away and the same request goes out again. The
        // service acts on every copy, but the client sees only the last answer.
        if (copiesLeft > 1) {
            forward(client, method, path, authorization, body, copiesLeft - 1);
            return;
        }
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        std::uniform_int_distribution<int> percent(0, 99);
        // Status 0 means no HTTP answer came, for example while the service restarts; aborting
        // shows the device a network failure.
        if (status == 0) {
            client->abort(); // the service is not there
            return;
        }
        // The drop is decided only after the service has acted, so the device must cope with a
        // change that was applied but never confirmed.
        if (percent(m_random) < m_drop) {
            // The service did its part; the answer never arrives.
            ++m_dropped;
            client->abort();
            return;
        }
        const QByteArray answer = reply->readAll();
        // Only the status and body pass back; the content type is always JSON.
        client->write("HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: application/json\r\nContent-Length: "
                      + QByteArray::number(answer.size()) + "\r\n\r\n" + answer);
    });
}
