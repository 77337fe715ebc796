// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "http/api_route.h"

#include <QList>

class AccountService;
class SyncExchange;

// The endpoint catalogue, mapped onto the services.
[[nodiscard]] QList<ApiRoute> apiRoutes(AccountService &accounts, SyncExchange &sync);
