// SPDX-License-Identifier: GPL-3.0-or-later
#include "receipt_photo_loader.h"

#include "context/app_context.h"
#include "context/picture_reader.h"
#include "controls/toast_center.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QQmlEngine>

ReceiptPhotoLoader::ReceiptPhotoLoader(QObject *parent) : QObject(parent) {}

// Looks up the app context through the QML engine that created this loader; when none is found,
// m_toasts keeps whatever setToasts gave it, and a failed load then shows no message.
void ReceiptPhotoLoader::componentComplete()
{
    if (AppContext *context = AppContext::of(qmlEngine(this)))
        setToasts(context->toasts());
}

QByteArray ReceiptPhotoLoader::load(const QUrl &file)
{
    const QString path = file.isLocalFile() ? file.toLocalFile() : QString();
    // A URL that is not a local file gives an empty path, skips decoding and ends in the same
    // failure message as a file that will not decode.
    std::optional<QByteArray> bytes = path.isEmpty() ? std::nullopt : encode(path);
    if (bytes)
        return *bytes;
    if (m_toasts) {
        // Longer than a plain message stays, so there is time to read why nothing was attached.
        m_toasts->showFor(ToastCenter::readingMs, QStringLiteral("Could not open that photo."), ToastCenter::Error);
    }
    return {};
}

std::optional<QByteArray> ReceiptPhotoLoader::encode(const QString &path)
{
    // A null image covers a missing file as well as one that does not decode, and both give
    // nullopt.
    QImage image = readUprightPicture(path, kMaxSide);
    if (image.isNull())
        return std::nullopt;
    if (image.hasAlphaChannel()) {
        // JPEG has no transparency: put see-through parts on white, as on paper.
        QImage flat(image.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter painter(&flat);
        painter.drawImage(0, 0, image);
        painter.end();
        image = flat;
    }
    // The JPEG is written into an in-memory buffer so the bytes go straight back to the caller; a
    // failed write gives nullopt, which load turns into an empty array and a message.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(kQuality);
    if (!writer.write(image))
        return std::nullopt;
    return bytes;
}
