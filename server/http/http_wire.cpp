// SPDX-License-Identifier: GPL-3.0-or-later
#include "http/http_wire.h"

#include <QUrl>

namespace HttpWire {

namespace {

// Maps the statuses this server sends to their reason phrases; any other code gets the placeholder
// "Status", so the status line stays well formed.
const char *reasonOf(int status)
{
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 411: return "Length Required";
    case 413: return "Payload Too Large";
    case 429: return "Too Many Requests";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

} // namespace

Parse parseHead(const QByteArray &buffer, Head &head)
{
    // The head ends at the first blank line. Without one, more bytes may still come, unless the
    // buffer has already passed kMaxHeadBytes, in which case the head can never fit.
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return buffer.size() > kMaxHeadBytes ? Parse::Malformed : Parse::Incomplete;
    if (end > kMaxHeadBytes)
        return Parse::Malformed;
    // Splitting on LF and then trimming each line also strips the CR of each CRLF ending.
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    const QList<QByteArray> start = lines.value(0).trimmed().split(' ');
    // The start line must be exactly method, target and a version beginning "HTTP/1.", as in "GET
    // /a?b HTTP/1.1". A double space gives four parts and is refused.
    if (start.size() != 3 || !start.at(2).startsWith("HTTP/1."))
        return Parse::Malformed;
    // Head is reset only after the start line is checked, so a failure before this leaves the
    // caller's Head untouched.
    head = Head{};
    head.method = start.at(0);
    // Parsing the target as a URL cuts the query off the path. Requiring a leading '/' rules out
    // the absolute and asterisk forms.
    const QUrl target(QString::fromLatin1(start.at(1)));
    if (!target.isValid() || !start.at(1).startsWith('/'))
        return Parse::Malformed;
    head.path = target.path();
    // HTTP/1.0 defaults to closing and 1.1 to keeping the connection; a Connection field below can
    // override either.
    head.keepAlive = start.at(2) != "HTTP/1.0";
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const qsizetype colon = line.indexOf(':');
        // A line with no colon, or with the colon first, has no field name, and this makes the
        // whole head malformed.
        if (colon <= 0)
            return Parse::Malformed;
        head.headers.append({line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed()});
    }
    // A Content-Length that is not a whole non-negative number is malformed; without one, the
    // length stays 0.
    const QByteArray length = header(head, "content-length");
    if (!length.isEmpty()) {
        bool ok = false;
        head.contentLength = length.toLongLong(&ok);
        if (!ok || head.contentLength < 0)
            return Parse::Malformed;
    }
    // Any mention of chunked in Transfer-Encoding sets chunked, whatever other codings are listed
    // beside it.
    head.chunked = header(head, "transfer-encoding").toLower().contains("chunked");
    const QByteArray connection = header(head, "connection").toLower();
    // Only the exact values "close" and "keep-alive" change the default; a list such as "close,
    // upgrade" leaves it as it was.
    if (connection == "close")
        head.keepAlive = false;
    else if (connection == "keep-alive")
        head.keepAlive = true;
    // The four bytes of the blank line are included, so the body starts at buffer[size]. For
    // example, a blank line found at index 26 gives 30.
    head.size = end + 4;
    return Parse::Complete;
}

// Names are stored lower-cased, so lowerName must be lower case too. The first matching field
// wins, and an absent field yields an empty array.
QByteArray header(const Head &head, const QByteArray &lowerName)
{
    for (const auto &[name, value] : head.headers) {
        if (name == lowerName)
            return value;
    }
    return {};
}

// Writes the status line and the Content-Type, Content-Length and Connection fields; the reserve
// leaves room for these beside the body.
QByteArray response(int status, const QByteArray &contentType, const QByteArray &body, bool keepAlive)
{
    QByteArray out;
    out.reserve(body.size() + 160);
    out += "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonOf(status) + "\r\nContent-Type: " + contentType
        + "\r\nContent-Length: " + QByteArray::number(body.size())
        + (keepAlive ? "\r\nConnection: keep-alive\r\n\r\n" : "\r\nConnection: close\r\n\r\n");
    out += body;
    return out;
}

} // namespace HttpWire
