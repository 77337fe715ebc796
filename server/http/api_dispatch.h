// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "http/api_call.h"
#include "http/api_error.h"
#include "http/api_route.h"
#include "http/request_head.h"

#include <variant>

class AccountService;

// Running one request's handler on a worker, and what the front needs around it.
namespace ApiDispatch {

// The error as the service answers it: {"error": {"code", "message"[, "devCode"]}}.
[[nodiscard]] ApiResponse envelope(const ApiError &e);
// What the handler needs of the head: the bearer token, the device and the client's address.
[[nodiscard]] ApiCall callFrom(const RequestHead &head, const QString &remoteAddress);
// Parses the body, checks the token unless the front already did (accountId set), runs the
// handler; every failure becomes its envelope.
[[nodiscard]] ApiResponse run(const ApiRoute &route, AccountService &accounts, ApiCall call, const QByteArray &body);
// The account behind the call's token, or the envelope of the refusal.
[[nodiscard]] std::variant<qint64, ApiResponse> authenticate(AccountService &accounts, const QString &bearerToken);

} // namespace ApiDispatch
