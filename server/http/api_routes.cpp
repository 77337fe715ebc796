// SPDX-License-Identifier: GPL-3.0-or-later
#include "http/api_routes.h"

#include "accounts/account_service.h"
#include "sync/sync_exchange.h"

namespace {

using Method = HttpMethod;
using JsonHandler = QJsonObject (AccountService::*)(const ApiCall &);

// A 2 MiB photo grows by 4/3 in Base64 to about 2,796,203 bytes; 3 MiB (3,145,728 bytes) leaves
// room for the JSON around it.
constexpr qsizetype kAvatarBodyBytes = 3 * 1024 * 1024; // a 2 MB photo in Base64, with room
// The raw JPEG answer: 2 MiB plus 1 KiB, 2,098,176 bytes.
constexpr qsizetype kAvatarAnswerBytes = 2 * 1024 * 1024 + 1024;
// A page of records each way, at the largest record the exchange takes, with room for the
// lists' punctuation and the rejected list; larger pushes come in pages.
constexpr qsizetype kSyncBodyBytes = SyncExchange::kPageSize * SyncExchange::kMaxRecordBytes + 64 * 1024;
// Same page size as the request but with 256 KiB of slack instead of 64 KiB.
constexpr qsizetype kSyncAnswerBytes = SyncExchange::kPageSize * SyncExchange::kMaxRecordBytes + 256 * 1024;

// Used instead of a bool so call sites read Hashing::Yes, not a second bare true next to the
// authenticated flag.
enum class Hashing { No, Yes };

// Wraps a member-function pointer in a lambda that calls it on accounts and sends the result as a
// JSON 200. The lambda captures accounts by reference, so the service must outlive every route.
ApiRoute accountRoute(Method method, const char *path, bool authenticated, AccountService &accounts,
                      JsonHandler handler, Hashing hashing = Hashing::No, qsizetype maxBody = 64 * 1024)
{
    // Braces follow ApiRoute's field order; maxAnswerBytes is left out and keeps its 64 KiB
    // default.
    return {method, QLatin1String(path), authenticated, maxBody,
            [&accounts, handler](const ApiCall &call) { return ApiResponse::json((accounts.*handler)(call)); },
            hashing == Hashing::Yes};
}

} // namespace

QList<ApiRoute> apiRoutes(AccountService &accounts, SyncExchange &sync)
{
    // Routes marked Hashing::Yes (sign-in, registration, reset, account deletion and password
    // change) set hashesPassword and run on their own workers.
    QList<ApiRoute> routes = {
        accountRoute(Method::Post, "/auth/login", false, accounts, &AccountService::login, Hashing::Yes),
        accountRoute(Method::Post, "/auth/register", false, accounts, &AccountService::registerAccount, Hashing::Yes),
        accountRoute(Method::Post, "/auth/verify-email", false, accounts, &AccountService::verifyEmail),
        accountRoute(Method::Post, "/auth/resend-code", false, accounts, &AccountService::resendCode),
        accountRoute(Method::Post, "/auth/forgot-password", false, accounts, &AccountService::forgotPassword),
        accountRoute(Method::Post, "/auth/reset-password", false, accounts, &AccountService::resetPassword, Hashing::Yes),
        accountRoute(Method::Post, "/auth/refresh", false, accounts, &AccountService::refresh),
        accountRoute(Method::Post, "/auth/logout", false, accounts, &AccountService::logout),
        accountRoute(Method::Get, "/me", true, accounts, &AccountService::me),
        accountRoute(Method::Patch, "/me", true, accounts, &AccountService::rename),
        accountRoute(Method::Delete, "/me", true, accounts, &AccountService::deleteAccount, Hashing::Yes),
        accountRoute(Method::Post, "/me/password", true, accounts, &AccountService::changePassword, Hashing::Yes),
        accountRoute(Method::Put, "/me/avatar", true, accounts, &AccountService::setAvatar, Hashing::No,
                     kAvatarBodyBytes),
        accountRoute(Method::Delete, "/me/avatar", true, accounts, &AccountService::removeAvatar),
    };
    // Built by hand because the answer is raw bytes, not JSON; the answer limit is raised to fit
    // the photo.
    routes.append({Method::Get, QStringLiteral("/me/avatar"), true, 64 * 1024,
                   [&accounts](const ApiCall &call) { return ApiResponse::bytes(accounts.avatar(call), "image/jpeg"); },
                   false, kAvatarAnswerBytes});
    // sync is captured by reference and returns a complete ApiResponse itself, with room for a
    // full page.
    routes.append({Method::Post, QStringLiteral("/sync"), true, kSyncBodyBytes,
                   [&sync](const ApiCall &call) { return sync.exchange(call); }, false, kSyncAnswerBytes});
    return routes;
}
