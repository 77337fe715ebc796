// SPDX-License-Identifier: GPL-3.0-or-later
#include "receipt_photo_loader.h"

#include "context/app_context.h"
#include "controls/toast_center.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QQmlEngine>

ReceiptPhotoLoader::ReceiptPhotoLoader(QObject *parent) : QObject(parent) {}

void ReceiptPhotoLoader::componentComplete()
{
    if (AppContext *context = AppContext::of(qmlEngine(this)))
        setToasts(context->toasts());
}

QByteArray ReceiptPhotoLoader::load(const QUrl &file)
{
    const QString path = file.isLocalFile() ? file.toLocalFile() : QString();
    std::optional<QByteArray> bytes = path.isEmpty() ? std::nullopt : encode(path);
    if (bytes)
        return *bytes;
    if (m_toasts) {
        // Longer than a plain message stays, so there is time to read why nothing was attached.
        Q_EMIT m_toasts->toastRequested(QStringLiteral("Could not open that photo."), ToastCenter::Error,
                                        ToastCenter::iconFor(ToastCenter::Error), QString(), QJSValue(),
                                        kFailureToastMs);
    }
    return {};
}

std::optional<QByteArray> ReceiptPhotoLoader::encode(const QString &path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // Decoding straight to the smaller size keeps a huge photo from taking huge memory.
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > kMaxSide || size.height() > kMaxSide))
        reader.setScaledSize(size.scaled(kMaxSide, kMaxSide, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    // Rotation by the photo's orientation happens after scaling, and some formats ignore the
    // scaled size, so check the result too.
    if (image.width() > kMaxSide || image.height() > kMaxSide)
        image = image.scaled(kMaxSide, kMaxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (image.hasAlphaChannel()) {
        // JPEG has no transparency: put see-through parts on white, as on paper.
        QImage flat(image.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter painter(&flat);
        painter.drawImage(0, 0, image);
        painter.end();
        image = flat;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(kQuality);
    if (!writer.write(image))
        return std::nullopt;
    return bytes;
}
