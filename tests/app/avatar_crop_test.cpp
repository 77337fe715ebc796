// SPDX-License-Identifier: GPL-3.0-or-later
// The profile photo's pure parts: the crop geometry and the generated avatars.
#include "features/settings/avatar_crop.h"
#include "features/settings/avatar_presets.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

TEST(AvatarCrop, ZoomStaysWithinOneToSix)
{
    struct Case
    {
        double zoom;
        double deltaY; // NaN: no wheel, clampZoom only
        double expected;
    };
    const Case cases[] = {
        {0.5, NAN, 1}, {3, NAN, 3}, {9, NAN, 6}, {NAN, NAN, 1},
        {1, 120, 1},        // scrolling down at the smallest zoom stays there
        {2, 120, 1.6},      // down zooms out by a fifth a notch
        {2, -120, 2.4},     // up zooms in
        {5.9, -600, 6},     // never past 6
        {1.5, 6000, 1},     // a huge step down stops at 1
    };
    for (const Case &c : cases) {
        const double got = std::isnan(c.deltaY) ? AvatarCrop::clampZoom(c.zoom) : AvatarCrop::wheelZoom(c.zoom, c.deltaY);
        EXPECT_NEAR(got, c.expected, 1e-9) << c.zoom << " " << c.deltaY;
    }
}

// The picture always covers the square: a landscape picture at zoom 1 moves sideways only, a
// square one not at all, and zooming in frees both directions.
TEST(AvatarCrop, OffsetIsClampedSoThePictureCoversTheSquare)
{
    struct Case
    {
        QSizeF picture;
        double zoom;
        QPointF wanted;
        QPointF expected;
    };
    const Case cases[] = {
        {{600, 400}, 1, {500, 500}, {75, 0}},     // 300 px square: 450 x 300 shown, 75 each way
        {{600, 400}, 1, {-500, -10}, {-75, 0}},
        {{400, 400}, 1, {40, -40}, {0, 0}},
        {{400, 400}, 2, {500, -500}, {150, -150}},
        {{400, 600}, 1, {20, 500}, {0, 75}},      // portrait: up and down only
        {{600, 400}, 1, {30, 0}, {30, 0}},        // inside the limits: kept
    };
    for (const Case &c : cases) {
        EXPECT_EQ(AvatarCrop::clampOffset(c.wanted, c.picture, 300, c.zoom), c.expected)
            << c.picture.width() << "x" << c.picture.height() << " zoom " << c.zoom;
    }
    EXPECT_DOUBLE_EQ(AvatarCrop::pixelScale(300, {600, 400}, 1), 0.75);
    EXPECT_DOUBLE_EQ(AvatarCrop::pixelScale(300, {600, 400}, 4), 3);
}

TEST(AvatarCrop, RotationSwapsTheSidesAndCropIsAlways512)
{
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // The left half blue: after a quarter turn clockwise it is the top half.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 150; ++x)
            picture.setPixel(x, y, qRgb(0, 0, 255));
    const QImage turned = AvatarCrop::rotatedClockwise(picture);
    ASSERT_EQ(turned.size(), QSize(200, 300));
    EXPECT_EQ(turned.pixel(100, 10), qRgb(0, 0, 255));
    EXPECT_EQ(turned.pixel(100, 290), qRgb(255, 0, 0));

    for (const double side : {120.0, 300.0, 1000.0}) {
        const QImage out = AvatarCrop::cropped(picture, side, 1, {1e6, 0});
        ASSERT_EQ(out.size(), QSize(512, 512));
        // Moved as far right as allowed, the square shows the picture's blue left part.
        EXPECT_EQ(qBlue(out.pixel(10, 256)), 255) << side;
        EXPECT_EQ(qRed(out.pixel(500, 256)), 255) << side;
    }
}

TEST(AvatarPresets, RenderAs512JpegOnTheirGradient)
{
    const QList<AvatarPreset> &presets = AvatarPresets::all();
    ASSERT_EQ(presets.size(), 12);
    EXPECT_EQ(presets.first().name, QStringLiteral("rocket"));
    EXPECT_EQ(presets.last().name, QStringLiteral("plane"));
    const auto near = [](QRgb got, QColor want) {
        return std::abs(qRed(got) - want.red()) <= 12 && std::abs(qGreen(got) - want.green()) <= 12
            && std::abs(qBlue(got) - want.blue()) <= 12;
    };
    for (const AvatarPreset &preset : presets) {
        const QByteArray jpeg = AvatarPresets::render(preset);
        ASSERT_TRUE(jpeg.startsWith("\xFF\xD8")) << qPrintable(preset.name);
        const QImage image = QImage::fromData(jpeg, "JPEG");
        ASSERT_EQ(image.size(), QSize(512, 512));
        // The bottom-right corner is the gradient's end, away from the highlight; the top-left
        // is its start under the soft light, so no darker than it.
        EXPECT_TRUE(near(image.pixel(508, 508), preset.to)) << qPrintable(preset.name);
        EXPECT_GE(qGray(image.pixel(3, 3)) + 12, qGray(preset.from.rgb())) << qPrintable(preset.name);
    }
    EXPECT_TRUE(avatarJpegFromImage(QImage(511, 512, QImage::Format_RGB32)).isEmpty());
}
