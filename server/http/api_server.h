// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "http/api_route.h"

#include <QHostAddress>
#include <QHttpServer>
#include <QObject>
#include <QThreadPool>

class AccountService;
class QSslCertificate;
class QSslKey;

// Serves the routes under "/api/v1" over HTTP (or HTTPS). Each request is read on the
// server's thread and handled on a worker, so a slow password hash never stalls the others.
// Every failure answers with the error envelope.
class ApiServer final : public QObject
{
    Q_OBJECT
public:
    static constexpr QLatin1StringView kPrefix{"/api/v1"};

    ApiServer(QList<ApiRoute> routes, AccountService &accounts, QObject *parent = nullptr);
    ~ApiServer() override;

    void useTls(const QSslCertificate &certificate, const QSslKey &key);
    // The port listened on (useful with 0), or 0 when the address cannot be bound.
    [[nodiscard]] quint16 listen(const QHostAddress &address, quint16 port);

private:
    QList<ApiRoute> m_routes;
    AccountService &m_accounts;
    QThreadPool m_workers;
    QThreadPool m_hashWorkers;
    QHttpServer m_http;
};
