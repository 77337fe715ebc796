// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/toast_center.h"
#include "features/receipts/receipt_image.h"
#include "features/receipts/receipt_image_provider.h"
#include "features/receipts/receipt_photo_loader.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Checks that ReceiptPhotoLoader turns a readable local image into JPEG bytes scaled to fit a
// limit, that bad, missing or remote sources give empty bytes and exactly one toast, and that
// ReceiptImage serves its bytes through ReceiptImageProvider only while it holds them. writeImage
// saves a half-transparent image of a given size into a temporary folder. Each case makes a fresh
// ToastCenter and loader and passes the toasts in before load, so a failure has somewhere to
// report.
QString writeImage(const QTemporaryDir &dir, const QString &name, QSize size, QImage::Format format)
{
    QImage image(size, format);
    image.fill(QColor(20, 120, 200, 128));
    const QString path = dir.filePath(name);
    EXPECT_TRUE(image.save(path));
    return path;
}

} // namespace

TEST(ReceiptPhotoLoader, PhotosBecomeJpegsThatFitTheLimit)
{
    QTemporaryDir dir;
    struct Case
    {
        QSize size;
        QSize expected;
    };
    // The longer side is capped at 1600 with the shape kept: 3200x1600 halves to 1600x800,
    // 900x2400 scales by two thirds to 600x1600, and 120x80 is left alone.
    const Case cases[] = {
        {{3200, 1600}, {1600, 800}},
        {{900, 2400}, {600, 1600}},
        {{120, 80}, {120, 80}},
    };
    for (const Case &c : cases) {
        // Each pass writes the same file name, overwriting the previous case's image.
        const QString path = writeImage(dir, QStringLiteral("photo.png"), c.size, QImage::Format_ARGB32);
        ToastCenter toasts;
        QSignalSpy spy(&toasts, &ToastCenter::toastRequested);
        ReceiptPhotoLoader loader;
        loader.setToasts(&toasts);
        const QByteArray bytes = loader.load(QUrl::fromLocalFile(path));
        // FF D8 is the JPEG start-of-image marker, so the output is a JPEG even though the input
        // was PNG with alpha.
        ASSERT_TRUE(bytes.startsWith("\xFF\xD8")) << "a JPEG";
        const QImage decoded = QImage::fromData(bytes, "JPEG");
        EXPECT_EQ(decoded.size(), c.expected);
        // A successful load raises no toast.
        EXPECT_TRUE(spy.isEmpty());
    }
}

TEST(ReceiptPhotoLoader, AnythingElseGivesNothingAndSaysSo)
{
    QTemporaryDir dir;
    QFile bogus(dir.filePath(QStringLiteral("receipt.jpg")));
    ASSERT_TRUE(bogus.open(QIODevice::WriteOnly));
    bogus.write("not really a picture");
    bogus.close();
    // Three ways to fail: bytes that are no picture under a .jpg name, a path that was never
    // written, and a URL that is not a local file.
    const QUrl urls[] = {QUrl::fromLocalFile(bogus.fileName()), QUrl::fromLocalFile(dir.filePath(QStringLiteral("gone.png"))),
                         QUrl(QStringLiteral("https://example.com/a.png"))};
    for (const QUrl &url : urls) {
        ToastCenter toasts;
        QSignalSpy spy(&toasts, &ToastCenter::toastRequested);
        ReceiptPhotoLoader loader;
        loader.setToasts(&toasts);
        EXPECT_TRUE(loader.load(url).isEmpty()) << qPrintable(url.toString());
        ASSERT_EQ(spy.size(), 1);
        EXPECT_EQ(spy.first().at(0).toString(), QStringLiteral("Could not open that photo."));
        EXPECT_EQ(spy.first().at(5).toInt(), 4000);
    }
}

TEST(ReceiptImage, ServesItsBytesUntilItGoes)
{
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
    }
    ReceiptImageProvider provider;
    QString token;
    {
        ReceiptImage image;
        image.setBytes(png);
        EXPECT_TRUE(image.decodable());
        ASSERT_TRUE(image.source().toString().startsWith(QStringLiteral("image://receipt/")));
        // The token is the URL path without its leading slash, the form the provider is asked for.
        token = image.source().path().mid(1);
        QSize size;
        EXPECT_EQ(provider.requestImage(token, &size, {}).size(), QSize(40, 20));
        // A 20x20 request fits the 40x20 picture into 20x10, keeping its 2:1 shape.
        EXPECT_EQ(provider.requestImage(token, &size, QSize(20, 20)).size(), QSize(20, 10));
        image.setBytes(QByteArrayLiteral("junk"));
        EXPECT_FALSE(image.decodable());
        // Replacing the bytes drops the old token, even though the image object still lives.
        EXPECT_TRUE(provider.requestImage(token, &size, {}).isNull()) << "replaced bytes are let go";
        // The token is read again for the new bytes, so the last check tests release when the
        // image is destroyed rather than when its bytes are replaced.
        token = image.source().path().mid(1);
    }
    QSize size;
    EXPECT_TRUE(provider.requestImage(token, &size, {}).isNull());
}
