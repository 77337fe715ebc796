// SPDX-License-Identifier: GPL-3.0-or-later
#include "http/api_dispatch.h"

#include "accounts/account_service.h"
#include "storage/server_storage.h"

#include <QJsonDocument>
#include <QUrl>

#include <cstdio>

namespace ApiDispatch {

namespace {

void logFailure(const char *what)
{
    // Only the server log gets the exception text; the client gets the generic serverError
    // envelope.
    std::fprintf(stderr, "kovani-server: request failed: %s\n", what);
}

} // namespace

ApiResponse envelope(const ApiError &e)
{
    QJsonObject error{{QStringLiteral("code"), e.code}, {QStringLiteral("message"), e.message}};
    // The key appears only when the error carries a code.
    if (e.devCode)
        error.insert(QStringLiteral("devCode"), *e.devCode);
    return ApiResponse::json({{QStringLiteral("error"), error}}, e.status);
}

ApiCall callFrom(const RequestHead &head, const QString &remoteAddress)
{
    ApiCall call;
    call.remoteAddress = remoteAddress;
    const QByteArray authorization = head.field("authorization");
    // size > 7 requires something after the seven-byte prefix, matched case-insensitively: "Bearer
    // abc" gives "abc", while "Bearer" followed only by spaces leaves the token empty.
    if (authorization.size() > 7 && authorization.first(7).compare("bearer ", Qt::CaseInsensitive) == 0)
        call.bearerToken = QString::fromLatin1(authorization.mid(7).trimmed());
    // Both device headers are cut to 200 bytes; the name is percent-decoded, so it can carry
    // non-ASCII text.
    call.device = QString::fromUtf8(head.field("x-kovani-device").left(200));
    call.deviceName = QUrl::fromPercentEncoding(head.field("x-kovani-device-name").left(200));
    return call;
}

ApiResponse run(const ApiRoute &route, AccountService &accounts, ApiCall call, const QByteArray &body)
{
    try {
        // GET bodies are ignored, and an empty or whitespace-only body leaves call.body empty
        // instead of failing.
        if (route.method != HttpMethod::Get && !body.trimmed().isEmpty()) {
            QJsonParseError error{};
            const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
            // Valid JSON that is not an object, such as [], is refused like unreadable JSON.
            if (error.error != QJsonParseError::NoError || !doc.isObject())
                throw ApiErrors::invalidJson();
            call.body = doc.object();
        }
        // A non-zero accountId means the front already checked the token, so it is not checked
        // twice.
        if (route.authenticated && call.accountId == 0)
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

std::variant<qint64, ApiResponse> authenticate(AccountService &accounts, const QString &bearerToken)
{
    try {
        // Success converts to the qint64 alternative of the variant.
        return accounts.authenticate(bearerToken);
    } catch (const ApiError &e) {
        return envelope(e);
    } catch (const std::exception &e) {
        logFailure(e.what());
    }
    return envelope(ApiErrors::serverError());
}

} // namespace ApiDispatch
