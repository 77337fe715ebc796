// SPDX-License-Identifier: GPL-3.0-or-later
#include "overview_prefs/glance_prefs.h"

#include "persistence/memory_preference_store.h"

#include <gtest/gtest.h>

namespace {

// The preference key under which the names of the hidden tiles are stored as a text list.
const QString kKey = QStringLiteral("kovani.glance.hidden");
using Tiles = QList<GlanceTile>;

// Each tile's lowercase name converts back to the same tile, in the order of GlanceTiles::all.
// fromName is case-sensitive, so "Today" matches nothing.
TEST(GlanceTiles, NamesRoundTrip)
{
    QStringList names;
    for (const GlanceTile tile : GlanceTiles::all) {
        names.append(GlanceTiles::name(tile));
        EXPECT_EQ(GlanceTiles::fromName(GlanceTiles::name(tile)), tile);
    }
    EXPECT_EQ(names, (QStringList{u"today"_qs, u"yesterday"_qs, u"week"_qs, u"month"_qs, u"year"_qs}));
    EXPECT_EQ(GlanceTiles::fromName(u"Today"), std::nullopt);
}

// With nothing stored, init shows every tile except yesterday, and it neither emits changed nor
// writes.
TEST(GlancePrefs, DefaultHidesOnlyYesterday)
{
    MemoryPreferenceStore prefs;
    GlancePrefs glance(&prefs);
    int changed = 0;
    QObject::connect(&glance, &GlancePrefs::changed, [&changed] { ++changed; });
    glance.init();
    EXPECT_EQ(glance.shown(), (Tiles{GlanceTile::today, GlanceTile::week, GlanceTile::month, GlanceTile::year}));
    EXPECT_FALSE(glance.isShown(GlanceTile::yesterday));
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(prefs.commitCount(), 0);
}

// The stored value is the set of hidden tiles. Unknown names are skipped, an empty list shows all
// five tiles, and a plain text that is not a list is ignored, which keeps the default.
TEST(GlancePrefs, InitReadsTheStoredSet)
{
    struct Case
    {
        const char *name;
        PreferenceValue stored;
        Tiles shown;
    };
    const Case cases[] = {
        {"two hidden, unknown names skipped",
         QStringList{u"year"_qs, u"bogus"_qs, u"today"_qs},
         {GlanceTile::yesterday, GlanceTile::week, GlanceTile::month}},
        {"nothing hidden", QStringList{}, {GlanceTiles::all.begin(), GlanceTiles::all.end()}},
        {"not a list keeps the default",
         u"yesterday,week"_qs,
         {GlanceTile::today, GlanceTile::week, GlanceTile::month, GlanceTile::year}},
    };
    for (const Case &c : cases) {
        MemoryPreferenceStore prefs;
        prefs.seed(kKey, c.stored);
        GlancePrefs glance(&prefs);
        glance.init();
        EXPECT_EQ(glance.shown(), c.shown) << c.name;
    }
}

// setShown writes the hidden names in tile order, not in the order of the calls: hiding today
// after year stores today, yesterday, year. Asking for the state a tile already has returns false,
// with no commit and no signal.
TEST(GlancePrefs, SetShownWritesHiddenNamesInTileOrder)
{
    MemoryPreferenceStore prefs;
    GlancePrefs glance(&prefs);
    glance.init();
    int changed = 0;
    QObject::connect(&glance, &GlancePrefs::changed, [&changed] { ++changed; });

    EXPECT_TRUE(glance.setShown(GlanceTile::year, false));
    EXPECT_EQ(prefs.textList(kKey), (QStringList{u"yesterday"_qs, u"year"_qs}));
    EXPECT_TRUE(glance.setShown(GlanceTile::today, false));
    EXPECT_EQ(prefs.textList(kKey), (QStringList{u"today"_qs, u"yesterday"_qs, u"year"_qs}));
    EXPECT_TRUE(glance.setShown(GlanceTile::yesterday, true));
    EXPECT_EQ(prefs.textList(kKey), (QStringList{u"today"_qs, u"year"_qs}));
    EXPECT_EQ(changed, 3);

    const int commits = prefs.commitCount();
    EXPECT_FALSE(glance.setShown(GlanceTile::week, true)) << "already shown";
    EXPECT_EQ(prefs.commitCount(), commits);
    EXPECT_EQ(changed, 3);

    GlancePrefs reopened(&prefs);
    reopened.init();
    EXPECT_EQ(reopened.shown(), (Tiles{GlanceTile::yesterday, GlanceTile::week, GlanceTile::month}));
}

// setShown before init still starts from the stored hidden set, so month is added to "week"
// instead of to the default.
TEST(GlancePrefs, ChangeBeforeInitKeepsTheStoredChoice)
{
    MemoryPreferenceStore prefs;
    prefs.seed(kKey, QStringList{u"week"_qs});
    GlancePrefs glance(&prefs);

    EXPECT_TRUE(glance.setShown(GlanceTile::month, false));

    EXPECT_EQ(prefs.textList(kKey), (QStringList{u"week"_qs, u"month"_qs}));
}

// With no preference store, changes only apply in memory. Showing yesterday here makes all 5 tiles
// shown.
TEST(GlancePrefs, WithoutPreferencesChangesStayInMemory)
{
    GlancePrefs glance(nullptr);
    glance.init();
    EXPECT_TRUE(glance.setShown(GlanceTile::yesterday, true));
    EXPECT_TRUE(glance.isShown(GlanceTile::yesterday));
    EXPECT_EQ(glance.shown().size(), 5);
}

} // namespace
