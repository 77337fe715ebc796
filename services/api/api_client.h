// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "api/api_exception.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QNetworkAccessManager;
class RefreshOperation;

// The one JSON-over-HTTP client of the account service. Holds the session's two bearer tokens,
// attaches them, refreshes the access token once however many requests get 401 together, and
// turns every failure into ApiException.
class ApiClient : public QObject
{
    Q_OBJECT

public:
    using Headers = QList<std::pair<QByteArray, QByteArray>>;
    using HeaderProvider = std::function<QCoro::Task<Headers>()>;

    static constexpr int kDefaultTimeoutMs = 20000;

    ApiClient(QNetworkAccessManager *network, QString baseAddress, HeaderProvider deviceHeaders,
              QObject *parent = nullptr);
    ~ApiClient() override;

    QCoro::Task<QJsonObject> get(QString path, bool auth = true);
    QCoro::Task<QJsonObject> post(QString path, QJsonObject body, bool auth = false);
    // A body already encoded as JSON text (large sync pushes are written without QJsonObject).
    QCoro::Task<QJsonObject> postJson(QString path, QByteArray json, bool auth);
    // The same, answered with the body as it came (large sync pages are read without QJsonObject).
    QCoro::Task<QByteArray> postJsonForText(QString path, QByteArray json, bool auth);
    QCoro::Task<QJsonObject> put(QString path, QJsonObject body);
    QCoro::Task<QJsonObject> patch(QString path, QJsonObject body);
    QCoro::Task<QJsonObject> remove(QString path, QJsonObject body = {});
    // The raw bytes of a download, or none when the service answers 404.
    QCoro::Task<std::optional<QByteArray>> getBytes(QString path);

    void setTokens(std::optional<QString> access, std::optional<QString> refresh);
    void clearTokens() { setTokens(std::nullopt, std::nullopt); }
    [[nodiscard]] const std::optional<QString> &accessToken() const { return m_access; }
    [[nodiscard]] const std::optional<QString> &refreshToken() const { return m_refresh; }

    // Installed by the session: persist a rotated refresh token; the service ended the session.
    void setOnRefreshToken(std::function<void(const QString &)> hook) { m_onRefreshToken = std::move(hook); }
    void setOnExpired(std::function<void()> hook) { m_onExpired = std::move(hook); }

    [[nodiscard]] const QString &baseAddress() const { return m_base; }
    // For tests of the time limit.
    void setTimeoutMs(int ms) { m_timeoutMs = ms; }

private:
    struct Raw {
        int status = 0;
        QByteArray body;
    };
    QCoro::Task<Raw> raw(QByteArray method, QString path, std::optional<QByteArray> body, bool auth);
    QCoro::Task<QJsonObject> send(QByteArray method, QString path, std::optional<QByteArray> body, bool auth);
    // A call with one retry after refreshing the tokens; the answer as it came.
    QCoro::Task<Raw> sendRaw(QByteArray method, QString path, std::optional<QByteArray> body, bool auth);
    QCoro::Task<bool> refreshTokens();
    QCoro::Task<bool> doRefresh();
    [[nodiscard]] static QJsonObject decode(const Raw &response);
    // Calls still waiting when the client is destroyed end with a "cancelled" failure
    // instead of touching what is gone.
    using Life = std::weak_ptr<char>;
    static void ensureAlive(const Life &life);

    QNetworkAccessManager *m_network;
    QString m_base;
    HeaderProvider m_headers;
    std::optional<QString> m_access;
    std::optional<QString> m_refresh;
    std::shared_ptr<RefreshOperation> m_pendingRefresh;
    std::function<void(const QString &)> m_onRefreshToken;
    std::function<void()> m_onExpired;
    int m_timeoutMs = kDefaultTimeoutMs;
    std::shared_ptr<char> m_life = std::make_shared<char>();
};
