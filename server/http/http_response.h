// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// The bytes of one answer, with the fields every answer of the service carries: the date, no
// caching (tokens and account data are in them), no content sniffing, and HSTS over TLS.
namespace HttpResponse {

struct Options {
    bool keepAlive = true;
    bool headOnly = false;  // an answer to HEAD: the fields of the body, without it
    bool tls = false;
    QByteArray allow;       // the methods of the path, on 405
    int retryAfterSeconds = 0;
};

[[nodiscard]] QByteArray encode(int status, const QByteArray &contentType, const QByteArray &body,
                                const Options &options);
// The interim answer to "Expect: 100-continue".
[[nodiscard]] QByteArray continueLine();
// The current time as an HTTP date ("Sun, 06 Nov 1994 08:49:37 GMT").
[[nodiscard]] QByteArray httpDate();

} // namespace HttpResponse
