// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui_rig.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Both tests load the same gallery page from the test QML directory.
const QUrl kGallery = QUrl::fromLocalFile(QStringLiteral(KOVANI_APP_TEST_QML_DIR "/ChartGallery.qml"));

// Clicks a point of `item` given in its own coordinates.
void clickAt(UiRig &rig, QQuickItem *item, QPointF point)
{
    // The point is mapped from the item's coordinates to the window's, since QTest clicks in
    // window coordinates. The settle afterwards lets the selection and read-out update before
    // anything is asserted.
    QTest::mouseClick(&rig.window, Qt::LeftButton, Qt::NoModifier, item->mapToScene(point).toPoint());
    rig.settle();
}

// Calls the chart's QML function anchorOf for bar `index`. If the call fails, `top` keeps its
// default value of (0, 0).
QPointF barTop(QQuickItem *chart, int index)
{
    QPointF top;
    QMetaObject::invokeMethod(chart, "anchorOf", Q_RETURN_ARG(QPointF, top), Q_ARG(int, index), Q_ARG(int, -1));
    return top;
}

} // namespace

TEST(ChartGallery, ChartsFollowTheThemeAndReadOutWhatIsTapped)
{
    UiRig rig({1240, 1900});
    ASSERT_TRUE(rig.loadUrl(kGallery));
    QQuickItem *invested = rig.find(QStringLiteral("investedChart"));
    ASSERT_TRUE(invested);
    EXPECT_EQ(invested->property("progress").toReal(), 1) << "reduced motion: drawn whole at once";
    EXPECT_EQ(invested->property("gridColor").value<QColor>(), rig.theme.border());
    EXPECT_EQ(invested->property("tickLabels").toStringList(), (QStringList{u"₹0.0"_qs, u"₹20K"_qs, u"₹40K"_qs}))
        << "the screen names the grid values";
    EXPECT_TRUE(rig.showsText(QStringLiteral("Oct 2026"))) << "the selected month's read-out";

    // A tap a little above the April bar (a negative month, drawn as 0) reads it out as nothing put in.
    clickAt(rig, invested, barTop(invested, 3) - QPointF(0, 20));
    // A tap 20 px above the bar's top still falls on bar 3 and selects it.
    EXPECT_EQ(invested->property("selectedIndex").toInt(), 3);
    EXPECT_TRUE(rig.showsText(QStringLiteral("Apr 2026")));
    EXPECT_TRUE(rig.showsText(QStringLiteral("₹0.0")));
    EXPECT_FALSE(rig.showsText(QStringLiteral("Oct 2026"))) << "one read-out at a time";
    // Tapping the selected bar a second time clears the selection back to -1.
    clickAt(rig, invested, barTop(invested, 3) - QPointF(0, 20));
    EXPECT_EQ(invested->property("selectedIndex").toInt(), -1);
    EXPECT_TRUE(rig.showsText(QStringLiteral("Apr 2026"))) << "the pointer still rests on the bar";
    // Moving the pointer 40 px above the chart takes it off every bar, so no hover state is left.
    QTest::mouseMove(&rig.window, invested->mapToScene(QPointF(invested->width() / 2, -40)).toPoint());
    rig.settle();
    EXPECT_FALSE(rig.showsText(QStringLiteral("Apr 2026"))) << "nothing selected or under the pointer: no read-out";

    // After the switch to dark, each colour is compared with rig.theme again, so the chart has to
    // re-read the theme rather than keep its light colours.
    rig.setDark(true);
    EXPECT_EQ(invested->property("gridColor").value<QColor>(), rig.theme.border());
    EXPECT_EQ(invested->property("trackColor").value<QColor>(), rig.theme.surfaceMuted());
}

TEST(ChartGallery, Shots)
{
    // Screenshots are taken at two window sizes, and each set is named by its width.
    for (const QSize size : {QSize(1240, 1900), QSize(800, 3400)}) {
        UiRig rig(size);
        ASSERT_TRUE(rig.loadUrl(kGallery));
        rig.shotThemes(QStringLiteral("charts-gallery-%1").arg(size.width()));
    }
}
