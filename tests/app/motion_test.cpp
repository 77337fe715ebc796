// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui_rig.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The fixture's folder comes from the KOVANI_APP_TEST_QML_DIR compile definition.
const QUrl kFixture = QUrl::fromLocalFile(QStringLiteral(KOVANI_APP_TEST_QML_DIR "/MotionFixture.qml"));

// The scale of the pressable's content while the left button is held on it.
qreal scaleWhilePressed(UiRig &rig)
{
    QQuickItem *box = rig.find(QStringLiteral("pressableBox"));
    EXPECT_TRUE(box);
    // Returning −1 when the box is missing makes the caller's scale check fail instead of
    // dereferencing null.
    if (!box)
        return -1;
    const QPoint centre = box->mapToScene(QPointF(box->width() / 2, box->height() / 2)).toPoint();
    QTest::mousePress(&rig.window, Qt::LeftButton, Qt::NoModifier, centre);
    // The 300 ms settle lets any press animation finish before the scale is read from the box's
    // parent item, which is what shrinks.
    rig.settle(300);
    const qreal scale = box->parentItem()->scale();
    QTest::mouseRelease(&rig.window, Qt::LeftButton, Qt::NoModifier, centre);
    rig.settle(300);
    EXPECT_DOUBLE_EQ(box->parentItem()->scale(), 1.0) << "back to full size on release";
    return scale;
}

} // namespace

TEST(Motion, ReducedMotionShowsAppearAtOnceAndNeverShrinksButStillSlidesIn)
{
    UiRig rig;
    // A fresh UiRig starts with reduced motion on, and this test relies on that.
    ASSERT_TRUE(rig.theme.reduceMotion());
    QQuickItem *root = rig.loadUrl(kFixture);
    ASSERT_TRUE(root);
    QQuickItem *appear = root->findChild<QQuickItem *>(QStringLiteral("appear"));
    QQuickItem *fade = root->findChild<QQuickItem *>(QStringLiteral("fadeSlideIn"));
    ASSERT_TRUE(appear && fade);
    // Under reduced motion, appear is already at full progress, while fadeSlideIn still animates
    // and reaches 1 within 3 s.
    EXPECT_DOUBLE_EQ(appear->property("progress").toReal(), 1.0);
    EXPECT_LT(fade->property("progress").toReal(), 1.0) << "the slide-in ignores the motion setting";
    EXPECT_TRUE(QTest::qWaitFor([&] { return fade->property("progress").toReal() == 1.0; }, 3000));
    // A scale of 1.0 while pressed means the pressable did not shrink under reduced motion.
    EXPECT_DOUBLE_EQ(scaleWhilePressed(rig), 1.0);
}

TEST(Motion, WithMotionAppearWaitsForItsDelayAndPressableShrinks)
{
    UiRig rig;
    rig.theme.setReduceMotion(false);
    QQuickItem *root = rig.loadUrl(kFixture);
    ASSERT_TRUE(root);
    QQuickItem *appear = root->findChild<QQuickItem *>(QStringLiteral("appear"));
    ASSERT_TRUE(appear);
    EXPECT_LT(appear->property("progress").toReal(), 1.0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return appear->property("progress").toReal() == 1.0; }, 3000));
    // With motion on, the pressable shrinks to 0.96 while held.
    EXPECT_NEAR(scaleWhilePressed(rig), 0.96, 1e-6);
}

TEST(Motion, TileGridSwitchesToTwoColumnsBelow620Px)
{
    UiRig rig;
    QQuickItem *root = rig.loadUrl(kFixture);
    ASSERT_TRUE(root);
    QQuickItem *grid = root->findChild<QQuickItem *>(QStringLiteral("tileGrid"));
    ASSERT_TRUE(grid);
    // 620 px is the last width with four columns. Tile width is (width − gaps × 12) / columns:
    // (620 − 36) / 4 = 146, and (619 − 12) / 2 = 303.5.
    for (const auto &[width, columns] : {std::pair{620.0, 4}, std::pair{619.0, 2}}) {
        grid->setWidth(width);
        rig.settle();
        EXPECT_EQ(grid->property("columns").toInt(), columns) << width;
        // The first child is taken as a tile, and its width is checked against the formula.
        const QQuickItem *tile = grid->childItems().constFirst();
        EXPECT_NEAR(tile->width(), (width - (columns - 1) * 12) / columns, 0.01) << width;
    }
}
