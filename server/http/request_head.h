// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

// One request's start line and header fields, as the connection needs them to route the request
// and to decide about its body before any of it is read.
struct RequestHead {
    QByteArray method;
    QString path; // the target's path, without the query
    int version = 11; // 10 or 11
    QList<std::pair<QByteArray, QByteArray>> fields; // names in lower case, in the order sent
    qsizetype contentLength = 0;
    bool keepAlive = true;
    bool expectsContinue = false;

    // The value of the first field with this (lower-case) name, or empty.
    [[nodiscard]] QByteArray field(const QByteArray &lowerName) const;
};
