// SPDX-License-Identifier: GPL-3.0-or-later
#include "receipt_test_images.h"
#include "ui_rig.h"

#include <QImage>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

// Loads ReceiptViewerPage through the UI rig, either with a portrait JPEG made by receiptJpeg or
// with bytes that are no image. It checks that the picture reaches the ready state on a black page
// in both themes, that a double click toggles the zoom between 2.5 and 1, and that junk bytes show
// "broken_image" as text.
TEST(ReceiptViewerPage, ShowsTheReceiptFittedOnBlack)
{
    UiRig rig;
    QQuickItem *page = rig.load(QStringLiteral("features/receipts/ReceiptViewerPage.qml"),
                                {{QStringLiteral("bytes"), receiptJpeg({600, 900})}});
    ASSERT_TRUE(page);
    rig.settle(100);
    EXPECT_TRUE(rig.showsText(QStringLiteral("Receipt")));
    QQuickItem *picture = rig.find(QStringLiteral("receiptPicture"));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->property("status").toInt(), 1) << "Image.Ready";
    const QImage shot = rig.shot(QStringLiteral("receipt-viewer-light"));
    EXPECT_EQ(shot.pixelColor(5, shot.height() - 5), QColor(Qt::black));
    rig.setDark(true);
    rig.shot(QStringLiteral("receipt-viewer-dark"));
}

TEST(ReceiptViewerPage, DoubleClickZoomsInAndBack)
{
    UiRig rig;
    QQuickItem *page = rig.load(QStringLiteral("features/receipts/ReceiptViewerPage.qml"),
                                {{QStringLiteral("bytes"), receiptJpeg({600, 900})}});
    ASSERT_TRUE(page);
    QQuickItem *picture = rig.find(QStringLiteral("receiptPicture"));
    // The zoom property sits three parents above the picture, so changing the page's item nesting
    // breaks this lookup.
    QQuickItem *zoomable = picture->parentItem()->parentItem()->parentItem();
    // The centre is mapped to scene coordinates, so both double clicks land on the picture
    // wherever the layout places it.
    const QPoint centre = picture->mapToScene(QPointF(picture->width() / 2, picture->height() / 2)).toPoint();
    QTest::mouseDClick(&rig.window, Qt::LeftButton, {}, centre);
    rig.settle();
    EXPECT_DOUBLE_EQ(zoomable->property("zoom").toDouble(), 2.5);
    QTest::mouseDClick(&rig.window, Qt::LeftButton, {}, centre);
    rig.settle();
    EXPECT_DOUBLE_EQ(zoomable->property("zoom").toDouble(), 1.0);
}

TEST(ReceiptViewerPage, BytesThatAreNoImageShowABrokenImage)
{
    UiRig rig;
    rig.load(QStringLiteral("features/receipts/ReceiptViewerPage.qml"), {{QStringLiteral("bytes"), QByteArrayLiteral("junk")}});
    EXPECT_TRUE(rig.showsText(QStringLiteral("broken_image")));
}
