// SPDX-License-Identifier: GPL-3.0-or-later
#include "http/api_call.h"

#include <QJsonDocument>

ApiResponse ApiResponse::json(const QJsonObject &object, int status)
{
    return {status, "application/json", QJsonDocument(object).toJson(QJsonDocument::Compact)};
}

ApiResponse ApiResponse::bytes(const QByteArray &data, const QByteArray &contentType)
{
    // Byte answers always carry status 200; failures go through ApiDispatch::envelope as JSON
    // instead.
    return {200, contentType, data};
}
