// SPDX-License-Identifier: GPL-3.0-or-later
#include "http/api_server.h"

#include "accounts/account_service.h"
#include "http/api_error.h"
#include "http/http_wire.h"
#include "storage/server_storage.h"

#include <QJsonDocument>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QtConcurrent>

#include <cstdio>

namespace {

ApiResponse envelope(const ApiError &e)
{
    QJsonObject error{{QStringLiteral("code"), e.code}, {QStringLiteral("message"), e.message}};
    if (e.devCode)
        error.insert(QStringLiteral("devCode"), *e.devCode);
    return ApiResponse::json({{QStringLiteral("error"), error}}, e.status);
}

void logFailure(const char *what)
{
    std::fprintf(stderr, "kovani-server: request failed: %s\n", what);
}

ApiResponse dispatch(const ApiRoute &route, AccountService &accounts, ApiCall call, const QByteArray &raw)
{
    try {
        if (route.method != HttpMethod::Get && !raw.trimmed().isEmpty()) {
            QJsonParseError error{};
            const QJsonDocument doc = QJsonDocument::fromJson(raw, &error);
            if (error.error != QJsonParseError::NoError || !doc.isObject())
                throw ApiErrors::invalidJson();
            call.body = doc.object();
        }
        if (route.authenticated)
            call.accountId = accounts.authenticate(call.bearerToken);
        return route.handler(call);
    } catch (const ApiError &e) {
        return envelope(e);
    } catch (const StorageError &e) {
        logFailure(e.what());
    } catch (const std::exception &e) {
        logFailure(e.what());
    }
    return envelope(ApiErrors::serverError());
}

ApiCall callFrom(const HttpWire::Head &head, const QString &remoteAddress)
{
    ApiCall call;
    call.remoteAddress = remoteAddress;
    const QByteArray authorization = HttpWire::header(head, "authorization");
    if (authorization.size() > 7 && authorization.first(7).compare("bearer ", Qt::CaseInsensitive) == 0)
        call.bearerToken = QString::fromLatin1(authorization.mid(7).trimmed());
    call.device = QString::fromUtf8(HttpWire::header(head, "x-kovani-device").left(200));
    call.deviceName = QUrl::fromPercentEncoding(HttpWire::header(head, "x-kovani-device-name").left(200));
    return call;
}

QByteArray methodName(HttpMethod m)
{
    switch (m) {
    case HttpMethod::Get: return "GET";
    case HttpMethod::Post: return "POST";
    case HttpMethod::Put: return "PUT";
    case HttpMethod::Patch: return "PATCH";
    case HttpMethod::Delete: return "DELETE";
    }
    return {};
}

// Keeps the next request waiting while the connection's current one is handled, so answers
// go out in the order the requests came (HTTP/1.1 pipelining).
constexpr qsizetype kMaxIdleBuffer = 64 * 1024 * 1024 + HttpWire::kMaxHeadBytes;

} // namespace

struct ApiServer::Connection {
    QByteArray buffer;
    bool busy = false;
    bool closing = false;
};

ApiServer::ApiServer(QList<ApiRoute> routes, AccountService &accounts, QObject *parent)
    : QObject(parent), m_routes(std::move(routes)), m_accounts(accounts)
{
    // Workers wait on the database and on password hashes more than they compute.
    m_workers.setMaxThreadCount(qMax(8, 4 * QThread::idealThreadCount()));
    m_workers.setExpiryTimeout(-1);
    m_hashWorkers.setMaxThreadCount(qMax(2, QThread::idealThreadCount()));
    m_hashWorkers.setExpiryTimeout(-1);
}

ApiServer::~ApiServer()
{
    for (QTcpServer *server : std::as_const(m_servers))
        server->close();
    m_workers.waitForDone();
    m_hashWorkers.waitForDone();
}

void ApiServer::useTls(const QSslCertificate &certificate, const QSslKey &key)
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(certificate);
    tls.setPrivateKey(key);
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    m_tls = tls;
}

quint16 ApiServer::listen(const QHostAddress &address, quint16 port)
{
    QTcpServer *server = nullptr;
    if (m_tls) {
        auto *ssl = new QSslServer(this);
        ssl->setSslConfiguration(*m_tls);
        server = ssl;
    } else {
        server = new QTcpServer(this);
    }
    if (!server->listen(address, port)) {
        delete server;
        return 0;
    }
    connect(server, &QTcpServer::pendingConnectionAvailable, this, [this, server] { accept(server); });
    m_servers.append(server);
    return server->serverPort();
}

void ApiServer::accept(QTcpServer *server)
{
    while (QTcpSocket *socket = server->nextPendingConnection()) {
        m_connections.insert(socket, std::make_shared<Connection>());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_connections.remove(socket);
            socket->deleteLater();
        });
        readFrom(socket);
    }
}

const ApiRoute *ApiServer::routeFor(const QByteArray &method, const QString &path, bool *pathKnown) const
{
    *pathKnown = false;
    for (const ApiRoute &route : m_routes) {
        if (QString(kPrefix) + route.path != path)
            continue;
        *pathKnown = true;
        if (methodName(route.method) == method)
            return &route;
    }
    return nullptr;
}

void ApiServer::answer(QTcpSocket *socket, int status, const QByteArray &contentType, const QByteArray &body,
                       bool keepAlive)
{
    socket->write(HttpWire::response(status, contentType, body, keepAlive));
    if (!keepAlive) {
        // Closing at once, with a body still arriving, would reset the connection before the
        // client reads the answer: read and drop what comes for a moment, then close.
        if (auto c = m_connections.value(socket)) {
            c->closing = true;
            c->buffer.clear();
        }
        QTimer::singleShot(2000, socket, [socket] { socket->disconnectFromHost(); });
    }
}

void ApiServer::readFrom(QTcpSocket *socket)
{
    const std::shared_ptr<Connection> c = m_connections.value(socket);
    if (!c)
        return;
    if (c->closing) {
        socket->readAll();
        return;
    }
    c->buffer += socket->readAll();
    if (c->busy) {
        if (c->buffer.size() > kMaxIdleBuffer)
            socket->abort();
        return;
    }
    HttpWire::Head head;
    switch (HttpWire::parseHead(c->buffer, head)) {
    case HttpWire::Parse::Incomplete:
        return;
    case HttpWire::Parse::Malformed: {
        const ApiResponse r = envelope(ApiErrors::invalidRequest(QStringLiteral("The request could not be read.")));
        answer(socket, r.status, r.contentType, r.body, false);
        return;
    }
    case HttpWire::Parse::Complete:
        break;
    }
    bool pathKnown = false;
    const ApiRoute *route = routeFor(head.method, head.path, &pathKnown);
    if (!route) {
        // Without reading a body the connection cannot carry another request.
        const ApiResponse r = envelope(pathKnown ? ApiErrors::methodNotAllowed() : ApiErrors::notFound());
        answer(socket, r.status, r.contentType, r.body, head.contentLength == 0 && !head.chunked && head.keepAlive);
        c->buffer.remove(0, head.size);
        return;
    }
    if (head.chunked || head.contentLength > route->maxBodyBytes) {
        const ApiResponse r = envelope(head.chunked ? ApiErrors::invalidRequest(QStringLiteral(
                                                          "Send the body with a Content-Length."))
                                                    : ApiErrors::payloadTooLarge());
        answer(socket, r.status, r.contentType, r.body, false);
        return;
    }
    if (c->buffer.size() < head.size + head.contentLength)
        return;
    const QByteArray body = c->buffer.mid(head.size, head.contentLength);
    c->buffer.remove(0, head.size + head.contentLength);
    c->busy = true;

    const ApiCall call = callFrom(head, socket->peerAddress().toString());
    const bool keepAlive = head.keepAlive;
    QThreadPool *pool = route->hashesPassword ? &m_hashWorkers : &m_workers;
    QPointer<QTcpSocket> client(socket);
    QtConcurrent::run(pool, [this, route = *route, call, body] { return dispatch(route, m_accounts, call, body); })
        .then(this, [this, client, keepAlive](const ApiResponse &r) {
            // The client may have gone away while the request was handled: then there is no one to tell.
            if (!client)
                return;
            const std::shared_ptr<Connection> c = m_connections.value(client.data());
            if (!c)
                return;
            c->busy = false;
            answer(client, r.status, r.contentType, r.body, keepAlive);
            if (keepAlive && !c->buffer.isEmpty())
                readFrom(client);
        });
}
