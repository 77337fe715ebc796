// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui_rig.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

const QUrl kGallery = QUrl::fromLocalFile(QStringLiteral(KOVANI_APP_TEST_QML_DIR "/ControlGallery.qml"));

} // namespace

TEST(ControlGallery, BudgetBarsTakeTheirToneFromTheFraction)
{
    UiRig rig;
    ASSERT_TRUE(rig.loadUrl(kGallery));
    // Each gallery bar is paired with the theme colour for one of the three tones that
    // ControlRules::budgetTone returns.
    const std::pair<const char *, QColor> bars[] = {
        {"barOnTrack", rig.theme.primary()}, {"barNearLimit", rig.theme.warning()}, {"barOverLimit", rig.theme.expense()}};
    for (const auto &[name, colour] : bars) {
        QQuickItem *bar = rig.find(QString::fromLatin1(name));
        ASSERT_TRUE(bar) << name;
        EXPECT_EQ(bar->property("fillColor").value<QColor>(), colour) << name;
        // The bar's first child is taken to be the fill. Because budgetFill clamps at 1, even the
        // over-limit bar must not be wider than its track.
        const QQuickItem *fill = bar->childItems().constFirst();
        EXPECT_LE(fill->width(), bar->width()) << name << ": the fill never runs past the track";
    }
}

TEST(ControlGallery, Shots)
{
    // A fresh rig is made for each theme, and the theme is set before the page loads, so the page
    // is built in that theme from the start.
    for (const bool dark : {false, true}) {
        UiRig rig;
        rig.setDark(dark);
        ASSERT_TRUE(rig.loadUrl(kGallery));
        for (const char *text : {"This month", "Income", "₹84,500.00", "Spent", "3 payments", "Groceries · 50%", "See all"})
            EXPECT_TRUE(rig.showsText(QString::fromUtf8(text))) << text;
        rig.shot(QStringLiteral("gallery-blocks-") + (dark ? QStringLiteral("dark") : QStringLiteral("light")));
    }
}
