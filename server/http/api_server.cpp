// SPDX-License-Identifier: GPL-3.0-or-later
#include "http/api_server.h"

#include "accounts/account_service.h"
#include "http/api_error.h"
#include "storage/server_storage.h"

#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QJsonDocument>
#include <QSslCertificate>
#include <QSslKey>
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

QHttpServerResponse toHttp(const ApiResponse &r)
{
    return QHttpServerResponse(r.contentType, r.body, static_cast<QHttpServerResponse::StatusCode>(r.status));
}

void logFailure(const char *what)
{
    std::fprintf(stderr, "kovani-server: request failed: %s\n", what);
}

ApiResponse dispatch(const ApiRoute &route, AccountService &accounts, ApiCall call, const QByteArray &raw)
{
    try {
        if (route.method != QHttpServerRequest::Method::Get && !raw.trimmed().isEmpty()) {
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

ApiCall callFrom(const QHttpServerRequest &request)
{
    ApiCall call;
    call.remoteAddress = request.remoteAddress().toString();
    const auto headers = request.headers();
    for (const auto &[name, value] : headers) {
        if (name.compare("authorization", Qt::CaseInsensitive) == 0) {
            if (value.size() > 7 && value.first(7).compare("bearer ", Qt::CaseInsensitive) == 0)
                call.bearerToken = QString::fromLatin1(value.mid(7).trimmed());
        } else if (name.compare("x-kovani-device", Qt::CaseInsensitive) == 0) {
            call.device = QString::fromUtf8(value.left(200));
        } else if (name.compare("x-kovani-device-name", Qt::CaseInsensitive) == 0) {
            call.deviceName = QUrl::fromPercentEncoding(value.left(200));
        }
    }
    return call;
}

} // namespace

ApiServer::ApiServer(QList<ApiRoute> routes, AccountService &accounts, QObject *parent)
    : QObject(parent), m_routes(std::move(routes)), m_accounts(accounts)
{
    // Workers wait on the database and on password hashes more than they compute.
    m_workers.setMaxThreadCount(qMax(8, 4 * QThread::idealThreadCount()));
    m_workers.setExpiryTimeout(-1);
    m_hashWorkers.setMaxThreadCount(qMax(2, QThread::idealThreadCount()));
    m_hashWorkers.setExpiryTimeout(-1);
    for (const ApiRoute &route : std::as_const(m_routes)) {
        m_http.route(QString(kPrefix) + route.path, route.method,
                     [this, route](const QHttpServerRequest &request) -> QFuture<QHttpServerResponse> {
                         const QByteArray raw = request.body();
                         if (raw.size() > route.maxBodyBytes)
                             return QtFuture::makeReadyFuture(toHttp(envelope(ApiErrors::payloadTooLarge())));
                         QThreadPool *pool = route.hashesPassword ? &m_hashWorkers : &m_workers;
                         return QtConcurrent::run(pool, [this, route, call = callFrom(request), raw]() {
                             return toHttp(dispatch(route, m_accounts, call, raw));
                         });
                     });
    }
    m_http.setMissingHandler([this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
        const QString path = request.url().path();
        const bool known = std::any_of(m_routes.cbegin(), m_routes.cend(), [&](const ApiRoute &r) {
            return QString(kPrefix) + r.path == path;
        });
        toHttp(envelope(known ? ApiErrors::methodNotAllowed() : ApiErrors::notFound())).write(std::move(responder));
    });
}

ApiServer::~ApiServer()
{
    m_workers.waitForDone();
    m_hashWorkers.waitForDone();
}

void ApiServer::useTls(const QSslCertificate &certificate, const QSslKey &key)
{
    m_http.sslSetup(certificate, key);
}

quint16 ApiServer::listen(const QHostAddress &address, quint16 port)
{
    return m_http.listen(address, port);
}
