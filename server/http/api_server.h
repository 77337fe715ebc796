// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "http/api_error.h"
#include "http/api_route.h"
#include "http/byte_budget.h"
#include "http/http_limits.h"

#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QSslConfiguration>
#include <QThreadPool>
#include <QTimer>

#include <memory>
#include <optional>

class AccountService;
class HttpListener;
class QSslCertificate;
class QSslKey;
class QTcpSocket;

// Serves the routes under "/api/v1" over HTTP/1.1 (or HTTPS). Requests are framed on the
// server's thread (RequestReader) and handled on workers, so a slow password hash never stalls
// the others. Refusals come as early as they can: a route needing a token answers 401 and a
// body over the route's limit 413 before the body is read. A connection is read only while it
// has no request in a worker and its unsent answers are small, so a client that does not read
// its answers stops being read. Every failure answers with the error envelope.
class ApiServer final : public QObject
{
    Q_OBJECT
public:
    static constexpr QLatin1StringView kPrefix{"/api/v1"};

    ApiServer(QList<ApiRoute> routes, AccountService &accounts, QObject *parent = nullptr);
    ~ApiServer() override;

    // Applies at once to the timeouts, budget and counts; the backlog to later listen() calls.
    void setLimits(const HttpLimits &limits);
    [[nodiscard]] const HttpLimits &limits() const { return m_limits; }
    // Applies to listen() calls made afterwards.
    void useTls(const QSslCertificate &certificate, const QSslKey &key);
    // The port listened on (useful with 0), or 0 when the address cannot be bound.
    [[nodiscard]] quint16 listen(const QHostAddress &address, quint16 port);

    [[nodiscard]] int openConnections() const { return static_cast<int>(m_connections.size()); }
    [[nodiscard]] qint64 heldBytes() const { return m_budget.used(); }

private:
    struct Connection;
    struct Lane;

    void accept(qintptr descriptor, bool tls);
    void serve(Connection &c);
    void pull(Connection &c);
    void onHead(Connection &c);
    void onRequest(Connection &c);
    void authorize(Connection &c, Lane &lane);
    void finish(Connection &c, const ApiResponse &response);
    void refuse(Connection &c, const ApiResponse &answer, const QByteArray &allow = {});
    void refuse(Connection &c, const ApiError &error, const QByteArray &allow = {});
    void turnAway(QTcpSocket *socket, bool tls);
    void send(Connection &c, int status, const QByteArray &contentType, const QByteArray &body, bool keepAlive,
              const QByteArray &allow = {});
    void settleOutput(Connection &c);
    void close(Connection &c);
    void drop(QTcpSocket *socket);
    void sweep();
    [[nodiscard]] const ApiRoute *routeFor(const QByteArray &method, const QString &path, QByteArray *allow) const;
    [[nodiscard]] qint64 now() const { return m_clock.elapsed(); }
    [[nodiscard]] int connectionCap() const;

    QList<ApiRoute> m_routes;
    AccountService &m_accounts;
    HttpLimits m_limits;
    std::unique_ptr<Lane> m_workers;
    std::unique_ptr<Lane> m_hashWorkers;
    ByteBudget m_budget;
    std::optional<QSslConfiguration> m_tls;
    QList<HttpListener *> m_listeners;
    QHash<QTcpSocket *, std::shared_ptr<Connection>> m_connections;
    QHash<QString, int> m_perAddress;
    QElapsedTimer m_clock;
    QTimer m_sweep;
    int m_descriptorCap = 0;
    int m_turningAway = 0;
};
