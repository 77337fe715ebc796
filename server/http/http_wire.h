// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

// One HTTP/1.1 request head as read off a connection, and the bytes of an answer.
namespace HttpWire {

struct Head {
    QByteArray method;
    QString path; // without the query
    QList<std::pair<QByteArray, QByteArray>> headers;
    qsizetype contentLength = 0;
    bool chunked = false;
    bool keepAlive = true;
    qsizetype size = 0; // bytes of the head, blank line included
};

constexpr qsizetype kMaxHeadBytes = 32 * 1024;

enum class Parse { Incomplete, Complete, Malformed };

// Reads the head at the start of `buffer`.
Parse parseHead(const QByteArray &buffer, Head &head);
[[nodiscard]] QByteArray header(const Head &head, const QByteArray &lowerName);
[[nodiscard]] QByteArray response(int status, const QByteArray &contentType, const QByteArray &body, bool keepAlive);

} // namespace HttpWire
