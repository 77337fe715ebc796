// SPDX-License-Identifier: GPL-3.0-or-later
#include "receipt_image.h"

#include "receipt_image_provider.h"

#include <QImageReader>
#include <QBuffer>
#include <QQmlEngine>

ReceiptImage::ReceiptImage(QObject *parent) : QObject(parent) {}

// Releasing the token drops the bytes held for this object.
ReceiptImage::~ReceiptImage()
{
    if (!m_token.isEmpty())
        ReceiptImageProvider::release(m_token);
}

void ReceiptImage::componentComplete()
{
    // The engine is first known here, so the provider is put in place before an Image asks for the
    // source.
    ReceiptImageProvider::installInto(qmlEngine(this));
}

void ReceiptImage::setBytes(const QByteArray &bytes)
{
    // Returns early only when the bytes are unchanged and either already held or empty.
    if (m_bytes == bytes && (!m_token.isEmpty() || bytes.isEmpty()))
        return;
    ReceiptImageProvider::installInto(qmlEngine(this));
    // Each change gets a new token, so the source address changes and an Image loads the new
    // picture.
    if (!m_token.isEmpty())
        ReceiptImageProvider::release(m_token);
    m_bytes = bytes;
    m_token = bytes.isEmpty() ? QString() : ReceiptImageProvider::hold(bytes);
    QBuffer buffer(&m_bytes);
    // canRead() checks that the bytes have a readable image format without decoding the whole
    // image.
    m_decodable = !bytes.isEmpty() && QImageReader(&buffer).canRead();
    Q_EMIT changed();
}

QUrl ReceiptImage::source() const
{
    if (m_token.isEmpty())
        return {};
    return QUrl(QStringLiteral("image://") + QLatin1String(ReceiptImageProvider::kName) + QLatin1Char('/') + m_token);
}
