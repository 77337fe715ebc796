// SPDX-License-Identifier: GPL-3.0-or-later
#include "receipt_image_provider.h"

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QQmlEngine>

namespace {

// Images may be requested from the scene graph's loader thread.
struct Held
{
    // The mutex guards both the map and the counter.
    QMutex mutex;
    QHash<QString, QByteArray> images;
    // Tokens count up from 1 and are never reused in a run, so a released token cannot show other
    // bytes.
    quint64 next = 0;
};

Held &held()
{
    // A function-local static is built on first use, before any token is handed out.
    static Held instance;
    return instance;
}

} // namespace

ReceiptImageProvider::ReceiptImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage ReceiptImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    QByteArray bytes;
    {
        // The bytes are copied under the lock and decoded outside it, so decoding does not block
        // hold() or release().
        QMutexLocker lock(&held().mutex);
        bytes = held().images.value(id);
    }
    // An unknown or released token gives empty bytes and so a null image.
    QImage image = QImage::fromData(bytes);
    if (size)
        *size = image.size();
    // Only a request with both sides positive is scaled, fitting inside that box with the aspect
    // ratio kept; *size still reports the full size.
    if (!image.isNull() && requestedSize.isValid() && requestedSize.width() > 0 && requestedSize.height() > 0)
        image = image.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

void ReceiptImageProvider::installInto(QQmlEngine *engine)
{
    const QString name = QString::fromLatin1(kName);
    // Only one provider is added per engine, and the engine takes ownership of it; a null engine
    // is skipped.
    if (engine && !engine->imageProvider(name))
        engine->addImageProvider(name, new ReceiptImageProvider);
}

QString ReceiptImageProvider::hold(const QByteArray &bytes)
{
    QMutexLocker lock(&held().mutex);
    const QString token = QString::number(++held().next);
    held().images.insert(token, bytes);
    return token;
}

void ReceiptImageProvider::release(const QString &token)
{
    QMutexLocker lock(&held().mutex);
    held().images.remove(token);
}
