// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/app_backdrop.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Starts from a transparent image, so an alpha of 0 anywhere means nothing was painted there.
QImage paint(const AppBackdrop::Palette &palette, QSize size = {800, 600})
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    AppBackdrop::paintBackdrop(painter, size, palette);
    return image;
}

// Sum of the absolute red, green and blue differences, from 0 for equal colours up to 765.
int distance(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// The light and dark palettes differ only in their first two colours and the final flag. The flag
// is false here and true in kDark.
const AppBackdrop::Palette kLight{QColor(u"#F5F7FB"), QColor(u"#1E3A8A"), QColor(u"#F5B93B"), false};
const AppBackdrop::Palette kDark{QColor(u"#0A1220"), QColor(u"#9DB7FF"), QColor(u"#F5B93B"), true};

} // namespace

TEST(AppBackdrop, OpaquePageWithTheTopFadedToThePageColour)
{
    const QImage image = paint(kLight);
    // The top row, at x = 400, must be exactly the page colour.
    EXPECT_EQ(QColor(image.pixel(400, 0)).name(), kLight.page.name());
    for (const QPoint p : {QPoint(0, 0), QPoint(799, 599), QPoint(400, 300)})
        EXPECT_EQ(qAlpha(image.pixel(p)), 255) << p.x() << "," << p.y();
}

TEST(AppBackdrop, GlowsTintTheCornersAndRibbonsCrossTheLowerThird)
{
    const QImage image = paint(kLight);
    // Primary glow at the top right (below the fade), gold at the bottom left.
    const QColor topRight = image.pixel(760, 200);
    const QColor bottomLeft = image.pixel(40, 580);
    // The top-right pixel must differ from the page by more than 6 and have less red. The
    // bottom-left pixel must have less blue than the page.
    EXPECT_GT(distance(topRight, kLight.page), 6);
    EXPECT_LT(topRight.red(), kLight.page.red());
    EXPECT_LT(bottomLeft.blue(), kLight.page.blue());
    // Some column of the lower third carries a ribbon line darker than its neighbourhood.
    int marked = 0;
    // Compares rows 400–599 of column 300 with the pixel at (300, 300). A row counts when it
    // differs by more than 12.
    for (int y = 400; y < 600; ++y)
        marked += distance(QColor(image.pixel(300, y)), QColor(image.pixel(300, 300))) > 12 ? 1 : 0;
    EXPECT_GT(marked, 0);
}

TEST(AppBackdrop, DarkGlowsAreStronger)
{
    const QColor light = paint(kLight).pixel(760, 200);
    const QColor dark = paint(kDark).pixel(760, 200);
    EXPECT_GT(distance(dark, kDark.page), distance(light, kLight.page));
}

TEST(AppBackdrop, EmptySizePaintsNothing)
{
    QImage image(4, 4, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // With a zero size, the 4×4 image must keep its transparent pixel.
    AppBackdrop::paintBackdrop(painter, QSizeF(0, 0), kLight);
    painter.end();
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
}
