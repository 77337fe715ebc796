// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QQuickImageProvider>
#include <QString>

class QQmlEngine;

// Serves receipt images held in memory to Image items as "image://receipt/<token>", so
// photos never pass through a temporary file. Each token names one set of bytes until it is
// released.
class ReceiptImageProvider : public QQuickImageProvider
{
public:
    static constexpr const char *kName = "receipt";

    ReceiptImageProvider();

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    // Puts the provider on `engine` once.
    static void installInto(QQmlEngine *engine);
    // Holds `bytes` under a new token.
    [[nodiscard]] static QString hold(const QByteArray &bytes);
    static void release(const QString &token);
};
