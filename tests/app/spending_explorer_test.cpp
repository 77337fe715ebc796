// SPDX-License-Identifier: GPL-3.0-or-later
#include "explorer/explorer_model.h"
#include "explorer/scene.h"
#include "ledger_fixtures.h"
#include "ui_rig.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Fixtures::local;

// The host QML that open loads; it exposes the model as explorerModel.
const QUrl kHost = QUrl::fromLocalFile(QStringLiteral(KOVANI_APP_TEST_QML_DIR "/ExplorerHost.qml"));

// The explorer over half a year of varied spending, on 15 December 2026 (the rig's day).
class SpendingExplorerTest : public ::testing::Test
{
protected:
    SpendingExplorerTest()
    {
        // All spending goes into one INR wallet.
        const QString wallet = rig.store->addWallet(QStringLiteral("INR"), QStringLiteral("Main")).id;
        // Base monthly spend per category, in minor units.
        const std::pair<const char *, qint64> monthly[] = {
            {"food", 1840000},     {"groceries", 1215000}, {"transport", 640000}, {"shopping", 935000},
            {"bills", 1420000},    {"health", 310000},     {"travel", 275000},    {"subscriptions", 120000},
        };
        QList<Transaction> list;
        // Covers July to December 2026. Within a month, each category gets its own day, counting
        // up from the 1st.
        for (int month = 7; month <= 12; ++month) {
            int day = 1;
            for (const auto &[category, amount] : monthly) {
                // Some months lighter or heavier, travel only now and then.
                const qint64 swing = amount * ((month * 7 + day * 3) % 9 + 6) / 10;
                // Travel is kept only where month % 3 == 1, that is July and October. So December
                // has seven categories while the six months have eight. A skipped travel entry
                // does not advance the day.
                if (QByteArray(category) == "travel" && month % 3 != 1)
                    continue;
                list << Fixtures::transaction(wallet, swing, local(2026, month, day++), TransactionType::expense,
                                              QString::fromLatin1(category));
            }
        }
        // All entries are added in one batch.
        rig.store->addTransactions(list);
    }

    ExplorerModel *open(QSize size = {1240, 900})
    {
        // Resizes before loading, so the layout starts at the requested size.
        rig.resize(size);
        // Returns null when the host fails to load, so tests can ASSERT on the result.
        if (!rig.loadUrl(kHost))
            return nullptr;
        rig.settle(100);
        return qobject_cast<ExplorerModel *>(rig.findObject(QStringLiteral("explorerModel")));
    }

    void clickAt(QQuickItem *item, QPointF point)
    {
        // QTest clicks take window coordinates, so the item-local point is mapped to the scene
        // first.
        QTest::mouseClick(&rig.window, Qt::LeftButton, Qt::NoModifier, item->mapToScene(point).toPoint());
        rig.settle();
    }

    // Where a tap on `index` lands in the 3D scene as it is drawn now.
    QPointF sceneSpot(ExplorerModel *model, QQuickItem *scene, int index)
    {
        // Rebuilds the scene the way the model draws it, at the current yaw and item size.
        const Scene built = model->scene(1, rig.theme.onSurface());
        const SceneView view = SceneView::inItem(model->yaw(), scene->size());
        // Tries every visible face of the item, skipping negative phases. The centroid of a face's
        // projected corners is accepted only if tapScene hits the same index there, since a nearer
        // face may cover it.
        for (const SceneFace &face : built.faces) {
            if (face.hit != index || face.phase < 0)
                continue;
            QPointF sum;
            for (const Point3 &p : face.points)
                sum += view.project(p);
            const QPointF centre = sum / double(face.points.size());
            if (tapScene(built, view, centre).index == index)
                return centre;
        }
        // Fails the test when no face of the item can be hit, and returns a null point.
        ADD_FAILURE() << "no spot on " << index;
        return {};
    }

    UiRig rig;
};

} // namespace

TEST_F(SpendingExplorerTest, TapsSelectAndClearInEachKind)
{
    ExplorerModel *model = open();
    ASSERT_TRUE(model);
    // Kind 0 is the pie; the Line button later sets kind 2.
    EXPECT_EQ(model->kind(), 0);
    EXPECT_EQ(model->items().size(), 7) << "no travel in December";
    EXPECT_EQ(model->chips().size(), 8) << "travel spent in the six months";
    EXPECT_TRUE(rig.showsText(QStringLiteral("Tap to select")));

    QQuickItem *pie = rig.find(QStringLiteral("explorerPie"));
    ASSERT_TRUE(pie);
    QPointF anchor;
    // anchorOf gives a point inside slice 1, so the tap lands on that slice regardless of layout.
    QMetaObject::invokeMethod(pie, "anchorOf", Q_RETURN_ARG(QPointF, anchor), Q_ARG(int, 1));
    clickAt(pie, anchor);
    EXPECT_EQ(model->selectedIndex(), 1);
    EXPECT_TRUE(rig.showsText(model->items()[1].toMap()[QStringLiteral("name")].toString()));
    // Tapping the selected slice again clears both the pie and the model.
    clickAt(pie, anchor);
    EXPECT_EQ(pie->property("selectedIndex").toInt(), -1) << "the ring";
    EXPECT_EQ(model->selectedIndex(), -1) << "the same slice again clears";

    rig.clickText(QStringLiteral("Line"));
    EXPECT_EQ(model->kind(), 2);
    EXPECT_TRUE(rig.showsText(QStringLiteral("Last 6 months")));
    QQuickItem *lines = rig.find(QStringLiteral("explorerLines"));
    ASSERT_TRUE(lines);
    QPointF point;
    // Series 0 at month 5, the sixth of the six months, which is December.
    QMetaObject::invokeMethod(lines, "anchorOf", Q_RETURN_ARG(QPointF, point), Q_ARG(int, 0), Q_ARG(int, 5));
    clickAt(lines, point);
    EXPECT_EQ(model->selectedIndex(), 0);
    EXPECT_EQ(model->selectedMonth(), 5);
    EXPECT_TRUE(model->readoutDetail().startsWith(QStringLiteral("Dec 2026 · ")));

    // Turning 3D on clears any selection.
    rig.click(rig.find(QStringLiteral("explorer3D")));
    EXPECT_TRUE(model->threeD());
    EXPECT_EQ(model->selectedIndex(), -1) << "turning 3D on clears the selection";
    EXPECT_TRUE(rig.showsText(QStringLiteral("Tap to select · drag to rotate")));
    rig.clickText(QStringLiteral("Bar"));
    QQuickItem *scene = rig.find(QStringLiteral("explorerScene"));
    ASSERT_TRUE(scene);
    // Taps the centroid that sceneSpot verified for bar 2.
    clickAt(scene, sceneSpot(model, scene, 2));
    EXPECT_EQ(model->selectedIndex(), 2);
    // This projected point is expected to hit no bar; a tap there clears the selection.
    clickAt(scene, SceneView::inItem(model->yaw(), scene->size()).project({1.12, 0, -0.38}));
    EXPECT_EQ(model->selectedIndex(), -1) << "the floor selects nothing and clears";

    // Dragging right by 100 px turns the scene by -1.2 radians; the arrow keys turn it too.
    const double yaw = model->yaw();
    // Ten 10 px moves make a 100 px drag. A yaw change of -1.2 means -0.012 rad per pixel.
    const QPoint from = scene->mapToScene(QPointF(100, 40)).toPoint();
    QTest::mousePress(&rig.window, Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(&rig.window, from + QPoint(10 * step, 0));
    QTest::mouseRelease(&rig.window, Qt::LeftButton, Qt::NoModifier, from + QPoint(100, 0));
    rig.settle();
    EXPECT_NEAR(model->yaw(), yaw - 1.2, 1e-9);
    EXPECT_EQ(model->selectedIndex(), -1) << "a drag is no tap";
    scene->forceActiveFocus();
    QTest::keyClick(&rig.window, Qt::Key_Left);
    // Left adds 0.144 rad, which equals a 12 px drag to the left at that rate.
    EXPECT_NEAR(model->yaw(), yaw - 1.2 + 0.144, 1e-9) << "Left turns it as a drag to the left would";
}

TEST_F(SpendingExplorerTest, HidingEveryCategoryLeavesTheChipsToShowThemAgain)
{
    ExplorerModel *model = open();
    ASSERT_TRUE(model);
    // Selects something first, so the test can see that hiding every category clears it.
    model->selectItem(0);
    const QVariantList chips = model->chips();
    for (const QVariant &chip : chips)
        rig.click(rig.find(QStringLiteral("explorerChip-") + chip.toMap()[QStringLiteral("categoryId")].toString()));
    EXPECT_EQ(model->selectedIndex(), -1);
    EXPECT_TRUE(model->empty());
    EXPECT_EQ(model->hiddenIds().size(), chips.size());
    EXPECT_TRUE(rig.showsText(QStringLiteral("Nothing to chart for this selection.")));
    rig.shotThemes(QStringLiteral("explorer-nothing-1240"));

    // The chips stay on screen when nothing is charted, so a category can be shown again.
    QQuickItem *food = rig.find(QStringLiteral("explorerChip-food"));
    ASSERT_TRUE(food);
    // The chips take Tab and Space like any button.
    food->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(&rig.window, Qt::Key_Space);
    rig.settle();
    EXPECT_FALSE(model->empty());
    // Only food is shown again, so exactly one item is charted.
    EXPECT_EQ(model->items().size(), 1);
}

TEST_F(SpendingExplorerTest, Shots)
{
    for (const QSize size : {QSize(1240, 900), QSize(800, 960)}) {
        ExplorerModel *model = open(size);
        ASSERT_TRUE(model);
        for (const bool threeD : {false, true}) {
            model->setThreeD(threeD);
            for (int kind = 0; kind < 3; ++kind) {
                model->setKind(kind);
                // The line kind is selected through tapScene with a pair; the other kinds use
                // selectItem(1).
                if (kind == 2)
                    model->tapScene({1, 4});
                else
                    model->selectItem(1);
                rig.settle(50);
                // Names shots by kind, 2D or 3D, and width, for example explorer-bar-3d-800.
                rig.shotThemes(QStringLiteral("explorer-%1-%2-%3")
                                   .arg(QStringList{u"pie"_qs, u"bar"_qs, u"line"_qs}[kind], threeD ? u"3d"_qs : u"2d"_qs)
                                   .arg(size.width()));
            }
        }
    }
}
