// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// What a handler needs of one request, copied off the connection so that it can run on a worker.
struct ApiCall {
    QJsonObject body;
    QString remoteAddress;
    QString bearerToken;
    QString device;
    QString deviceName;
    qint64 accountId = 0; // set once the access token was checked
};

// A handler's answer: JSON text, or raw bytes with their content type.
struct ApiResponse {
    int status = 200;
    QByteArray contentType = "application/json";
    QByteArray body;

    [[nodiscard]] static ApiResponse json(const QJsonObject &object, int status = 200);
    [[nodiscard]] static ApiResponse bytes(const QByteArray &data, const QByteArray &contentType);
};
