// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/avatar_image.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

TEST(AvatarImage, CutsThePictureToACircle)
{
    // No window is involved. paint is called directly on a painter over a plain image.
    AvatarImage avatar;
    avatar.setSize(QSizeF(40, 40));
    avatar.setSource(QUrl(u"qrc:/kovani/images/kovani-icon.png"_qs));
    ASSERT_TRUE(avatar.ready());

    QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    avatar.paint(&painter);
    painter.end();
    // On a 40×40 circle, the corner pixels (1, 1) and (38, 38) lie outside it and must stay
    // transparent. The centre (20, 20) is fully opaque.
    EXPECT_EQ(qAlpha(image.pixel(1, 1)), 0);
    EXPECT_EQ(qAlpha(image.pixel(38, 38)), 0);
    EXPECT_EQ(qAlpha(image.pixel(20, 20)), 255);
}

TEST(AvatarImage, NoPictureForAnEmptyOrUnreadableSource)
{
    AvatarImage avatar;
    // The source is reset on the same object each time. An empty source, a missing resource and an
    // image-provider URL all leave ready false.
    for (const QString &source : {QString(), u"qrc:/kovani/images/missing.png"_qs, u"image://kovani/avatar/1"_qs}) {
        avatar.setSource(QUrl(source));
        EXPECT_FALSE(avatar.ready()) << source.toStdString();
    }
}
