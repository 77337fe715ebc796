// SPDX-License-Identifier: GPL-3.0-or-later
#include "http/http_response.h"

#include <QDateTime>
#include <QLocale>

namespace HttpResponse {

namespace {

// Any status not listed gets the generic phrase "Status", so every code still yields a well-formed
// status line.
const char *reasonOf(int status)
{
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 411: return "Length Required";
    case 413: return "Content Too Large";
    case 429: return "Too Many Requests";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    case 505: return "HTTP Version Not Supported";
    default: return "Status";
    }
}

} // namespace

QByteArray httpDate()
{
    // Formatting costs more than a clock read, and a second holds many answers.
    thread_local qint64 second = -1;
    // Both values are thread_local, so each worker thread keeps its own cached second and text
    // without locking.
    thread_local QByteArray text;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    if (now.toSecsSinceEpoch() != second) {
        second = now.toSecsSinceEpoch();
        // The C locale keeps day and month names in English whatever the system locale, as HTTP
        // dates require.
        text = QLocale::c().toString(now, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'")).toLatin1();
    }
    return text;
}

QByteArray encode(int status, const QByteArray &contentType, const QByteArray &body, const Options &options)
{
    QByteArray out;
    out.reserve((options.headOnly ? 0 : body.size()) + 320);
    out += "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonOf(status);
    out += "\r\nDate: " + httpDate();
    out += "\r\nContent-Type: " + contentType;
    // The length is the body's even when options.headOnly drops it, so a HEAD answer reports what
    // the matching GET would send.
    out += "\r\nContent-Length: " + QByteArray::number(body.size());
    out += "\r\nCache-Control: no-store\r\nX-Content-Type-Options: nosniff";
    if (options.tls)
        out += "\r\nStrict-Transport-Security: max-age=31536000";
    if (!options.allow.isEmpty())
        out += "\r\nAllow: " + options.allow;
    if (options.retryAfterSeconds > 0)
        out += "\r\nRetry-After: " + QByteArray::number(options.retryAfterSeconds);
    // The empty line after the last header ends the head; the body, if any, follows directly.
    out += options.keepAlive ? "\r\nConnection: keep-alive\r\n\r\n" : "\r\nConnection: close\r\n\r\n";
    if (!options.headOnly)
        out += body;
    return out;
}

QByteArray continueLine()
{
    // An interim answer with no headers, written before a body that the client holds back until
    // told to send it.
    return QByteArrayLiteral("HTTP/1.1 100 Continue\r\n\r\n");
}

} // namespace HttpResponse
