// SPDX-License-Identifier: GPL-3.0-or-later
#include "api/api_client.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>

#include <qcoro/qcorosignal.h>
#include <qcoro/qcoronetworkreply.h>

// One refresh in flight; every caller that needs a refresh meanwhile waits for its outcome.
class RefreshOperation : public QObject
{
    Q_OBJECT
public:
    // Kept after done is emitted, so a caller that looks at the operation later reads the outcome
    // instead of waiting for a signal that will not come again.
    bool finished = false;
    bool succeeded = false;
    void finish(bool ok)
    {
        finished = true;
        succeeded = ok;
        // Wakes every caller suspended on this operation's done signal at once.
        Q_EMIT done(ok);
    }
Q_SIGNALS:
    void done(bool ok);
};

namespace {

QByteArray encode(const QJsonObject &body)
{
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

} // namespace

ApiClient::ApiClient(QNetworkAccessManager *network, QString baseAddress, HeaderProvider deviceHeaders, QObject *parent)
    : QObject(parent), m_network(network), m_base(std::move(baseAddress)), m_headers(std::move(deviceHeaders))
{
}

ApiClient::~ApiClient() = default;

void ApiClient::setTokens(std::optional<QString> access, std::optional<QString> refresh)
{
    m_access = std::move(access);
    m_refresh = std::move(refresh);
}

QCoro::Task<QJsonObject> ApiClient::get(QString path, bool auth)
{
    co_return co_await send(QByteArrayLiteral("GET"), std::move(path), std::nullopt, auth);
}

QCoro::Task<QJsonObject> ApiClient::post(QString path, QJsonObject body, bool auth)
{
    co_return co_await send(QByteArrayLiteral("POST"), std::move(path), encode(body), auth);
}

QCoro::Task<QJsonObject> ApiClient::postJson(QString path, QByteArray json, bool auth)
{
    co_return co_await send(QByteArrayLiteral("POST"), std::move(path), std::move(json), auth);
}

QCoro::Task<QJsonObject> ApiClient::put(QString path, QJsonObject body)
{
    co_return co_await send(QByteArrayLiteral("PUT"), std::move(path), encode(body), true);
}

QCoro::Task<QJsonObject> ApiClient::patch(QString path, QJsonObject body)
{
    co_return co_await send(QByteArrayLiteral("PATCH"), std::move(path), encode(body), true);
}

QCoro::Task<QJsonObject> ApiClient::remove(QString path, QJsonObject body)
{
    co_return co_await send(QByteArrayLiteral("DELETE"), std::move(path), encode(body), true);
}

QCoro::Task<ApiClient::Raw> ApiClient::raw(QByteArray method, QString path, std::optional<QByteArray> body, bool auth)
{
    // A weak copy taken before the first suspension; after each co_await, ensureAlive throws
    // "cancelled" if the client was destroyed meanwhile, before any member is touched.
    const Life life = m_life;
    QNetworkRequest request(QUrl(m_base + path));
    request.setRawHeader("Content-Type", "application/json");
    request.setRawHeader("Accept", "application/json");
    if (m_headers) {
        // The device headers are asked for anew on every request, and asking may suspend.
        const Headers headers = co_await m_headers();
        ensureAlive(life);
        for (const auto &[name, value] : headers)
            request.setRawHeader(name, value);
    }
    // The bearer goes only on calls that ask for it and only while an access token is held;
    // without one the call is sent bare and a 401 is left to sendRaw.
    if (auth && m_access)
        request.setRawHeader("Authorization", "Bearer " + m_access->toUtf8());
    // A GET never carries a body, whatever the caller passed.
    const bool withBody = body.has_value() && method != "GET";
    // A QPointer, so a reply the network manager already deleted reads as null instead of
    // dangling.
    QPointer<QNetworkReply> reply = withBody ? m_network->sendCustomRequest(request, method, *body)
                                             : m_network->sendCustomRequest(request, method);
    // The network manager owns the reply too, and deletes it when it goes first.
    const auto release = qScopeGuard([reply] {
        if (reply)
            reply->deleteLater();
    });

    // Set only by the timer, so the abort it causes is told apart from any other end of the reply.
    bool timedOut = false;
    QTimer limit;
    limit.setSingleShot(true);
    // The reply is the connection's context, so the lambda cannot run once the reply is gone;
    // timedOut lives in the coroutine frame, which outlasts the timer.
    QObject::connect(&limit, &QTimer::timeout, reply, [&timedOut, reply] {
        timedOut = true;
        reply->abort();
    });
    limit.start(m_timeoutMs);
    // A reply that already finished will not emit finished again, so awaiting it would never
    // resume.
    if (!reply->isFinished())
        co_await qCoro(reply.data(), &QNetworkReply::finished);
    limit.stop();
    ensureAlive(life);
    // A reply that vanished while awaited was deleted by the network manager.
    if (!reply)
        throw ApiException::cancelled();
    if (timedOut)
        throw ApiException::timeout();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Any HTTP status, 4xx and 5xx included, is returned to the caller; no status at all means no
    // response came, such as a refused connection or a failed lookup.
    if (!status.isValid())
        throw ApiException::offline();
    co_return Raw{status.toInt(), reply->readAll()};
}

void ApiClient::ensureAlive(const Life &life)
{
    if (life.expired())
        throw ApiException::cancelled();
}

QJsonObject ApiClient::decode(const Raw &response)
{
    // A body that is not a JSON object, empty ones included, reads as an empty object.
    const QJsonDocument doc = QJsonDocument::fromJson(response.body);
    const QJsonObject object = doc.isObject() ? doc.object() : QJsonObject();
    if (response.status >= 200 && response.status < 300)
        return object;
    const QJsonValue error = object.value(QLatin1String("error"));
    if (error.isObject()) {
        const QJsonObject e = error.toObject();
        const QJsonValue dev = e.value(QLatin1String("devCode"));
        // Missing fields become empty strings through toVariant().toString(); devCode is kept only
        // when it is a string.
        throw ApiException(response.status, e.value(QLatin1String("code")).toVariant().toString(),
                           e.value(QLatin1String("message")).toVariant().toString(),
                           dev.isString() ? std::optional<QString>(dev.toString()) : std::nullopt);
    }
    // Without a readable error object the code is made from the status, e.g. 503 gives "http_503",
    // with a fixed sentence.
    throw ApiException(response.status, QStringLiteral("http_%1").arg(response.status),
                       QStringLiteral("Something went wrong. Please try again."));
}

QCoro::Task<ApiClient::Raw> ApiClient::sendRaw(QByteArray method, QString path, std::optional<QByteArray> body,
                                               bool auth)
{
    const Life life = m_life;
    // At most two passes: retried is false on the first and true on the second, so one call
    // triggers at most one refresh after a 401.
    for (bool retried = false;; retried = true) {
        // With no access token but a refresh token, refreshing first avoids a certain 401; its
        // result is ignored, and on failure the call simply goes without a bearer.
        if (auth && !m_access && m_refresh) {
            (void)co_await refreshTokens();
            ensureAlive(life);
        }
        Raw response = co_await raw(method, path, body, auth);
        // If the refresh fails, the 401 response itself is returned and decoding it throws the
        // service's error.
        if (response.status == 401 && auth && !retried && m_refresh) {
            const bool refreshed = co_await refreshTokens();
            ensureAlive(life);
            if (refreshed)
                continue;
        }
        co_return response;
    }
}

QCoro::Task<QJsonObject> ApiClient::send(QByteArray method, QString path, std::optional<QByteArray> body, bool auth)
{
    co_return decode(co_await sendRaw(std::move(method), std::move(path), std::move(body), auth));
}

QCoro::Task<QByteArray> ApiClient::postJsonForText(QString path, QByteArray json, bool auth)
{
    Raw response = co_await sendRaw(QByteArrayLiteral("POST"), std::move(path), std::move(json), auth);
    // decode throws for every status outside 2xx, so only a successful body is returned, unparsed.
    if (response.status < 200 || response.status >= 300)
        (void)decode(response); // throws the service's error
    co_return std::move(response.body);
}

QCoro::Task<std::optional<QByteArray>> ApiClient::getBytes(QString path)
{
    const Life life = m_life;
    // The same refresh handling as sendRaw, written out because this call always sends the bearer
    // and treats 404 as "no file" rather than an error.
    if (!m_access && m_refresh) {
        (void)co_await refreshTokens();
        ensureAlive(life);
    }
    Raw response = co_await raw(QByteArrayLiteral("GET"), path, std::nullopt, true);
    if (response.status == 401 && m_refresh) {
        const bool refreshed = co_await refreshTokens();
        ensureAlive(life);
        if (refreshed)
            response = co_await raw(QByteArrayLiteral("GET"), path, std::nullopt, true);
    }
    if (response.status >= 200 && response.status < 300)
        co_return response.body;
    if (response.status == 404)
        co_return std::nullopt;
    (void)decode(response); // throws
    co_return std::nullopt;
}

QCoro::Task<bool> ApiClient::refreshTokens()
{
    // The first caller creates the shared operation and runs the refresh itself; any caller
    // arriving while m_pendingRefresh is set joins that operation instead of sending a second
    // refresh.
    if (!m_pendingRefresh) {
        auto operation = std::make_shared<RefreshOperation>();
        m_pendingRefresh = operation;
        QPointer<ApiClient> self(this);
        const bool ok = co_await doRefresh();
        // Cleared only if the client still exists and no newer operation took its place, so a
        // later 401 starts a fresh refresh; finish runs after clearing so woken waiters see no
        // pending refresh.
        if (self && m_pendingRefresh == operation)
            m_pendingRefresh.reset();
        operation->finish(ok);
        co_return ok;
    }
    const std::shared_ptr<RefreshOperation> operation = m_pendingRefresh;
    if (operation->finished)
        co_return operation->succeeded;
    const std::optional<bool> ok = co_await qCoro(operation.get(), &RefreshOperation::done);
    // Counted as a failed refresh when the wait yields no value.
    co_return ok.value_or(false);
}

QCoro::Task<bool> ApiClient::doRefresh()
{
    if (!m_refresh)
        co_return false;
    // GCC 12 cannot keep QStringLiteral temporaries inside a co_await expression: name them first.
    const QString path = QStringLiteral("/auth/refresh");
    QJsonObject body;
    body.insert(QStringLiteral("refreshToken"), *m_refresh);
    const QByteArray method = QByteArrayLiteral("POST");
    Raw response;
    try {
        // Sent without the bearer, so a stale access token plays no part and a 401 here cannot
        // start another refresh.
        response = co_await raw(method, path, encode(body), false);
    } catch (const ApiException &) {
        // The tokens are kept.
        co_return false; // offline or timed out: the session goes on
    }
    // A 401 on refresh means the refresh token was refused: both tokens are dropped and the
    // session hook learns the session ended; any other error status keeps the tokens.
    if (response.status == 401) {
        clearTokens();
        if (m_onExpired)
            m_onExpired();
        co_return false;
    }
    QJsonObject tokens;
    try {
        tokens = decode(response);
    } catch (const ApiException &) {
        co_return false;
    }
    const QJsonValue access = tokens.value(QLatin1String("accessToken"));
    const QJsonValue refresh = tokens.value(QLatin1String("refreshToken"));
    // Both tokens must come back as strings; otherwise nothing changes and the refresh counts as
    // failed.
    if (!access.isString() || !refresh.isString())
        co_return false;
    // Stored before the hook runs, so the hook and any waiting caller see the rotated tokens.
    setTokens(access.toString(), refresh.toString());
    if (m_onRefreshToken)
        m_onRefreshToken(refresh.toString());
    co_return true;
}

#include "api_client.moc"
