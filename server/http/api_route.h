// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "http/api_call.h"

#include <functional>

enum class HttpMethod { Get, Post, Put, Patch, Delete };

// One endpoint: method, path below the prefix, whether it needs a signed-in account, the
// largest body it accepts and answer it gives, and the handler that runs on a worker thread.
struct ApiRoute {
    HttpMethod method;
    QString path;
    bool authenticated = false;
    qsizetype maxBodyBytes = 64 * 1024;
    std::function<ApiResponse(const ApiCall &)> handler;
    // Checks or makes a password hash: runs on its own workers so a burst of sign-ins never
    // keeps a sync waiting for a free thread.
    bool hashesPassword = false;
    qsizetype maxAnswerBytes = 64 * 1024;
};
