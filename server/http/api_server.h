// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "http/api_route.h"

#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QSslConfiguration>
#include <QThreadPool>

#include <memory>

class AccountService;
class QSslCertificate;
class QSslKey;
class QTcpServer;
class QTcpSocket;

// Serves the routes under "/api/v1" over HTTP/1.1 (or HTTPS). Requests are read on the
// server's thread and handled on workers, so a slow password hash never stalls the others;
// an answer for a client that has gone away is dropped. A body larger than its route allows
// is refused before it is read. Every failure answers with the error envelope.
class ApiServer final : public QObject
{
    Q_OBJECT
public:
    static constexpr QLatin1StringView kPrefix{"/api/v1"};

    ApiServer(QList<ApiRoute> routes, AccountService &accounts, QObject *parent = nullptr);
    ~ApiServer() override;

    // Applies to listen() calls made afterwards.
    void useTls(const QSslCertificate &certificate, const QSslKey &key);
    // The port listened on (useful with 0), or 0 when the address cannot be bound.
    [[nodiscard]] quint16 listen(const QHostAddress &address, quint16 port);

private:
    struct Connection;
    void accept(QTcpServer *server);
    void readFrom(QTcpSocket *socket);
    void answer(QTcpSocket *socket, int status, const QByteArray &contentType, const QByteArray &body, bool keepAlive);
    [[nodiscard]] const ApiRoute *routeFor(const QByteArray &method, const QString &path, bool *pathKnown) const;

    QList<ApiRoute> m_routes;
    AccountService &m_accounts;
    QThreadPool m_workers;
    QThreadPool m_hashWorkers;
    std::optional<QSslConfiguration> m_tls;
    QList<QTcpServer *> m_servers;
    QHash<QTcpSocket *, std::shared_ptr<Connection>> m_connections;
};
