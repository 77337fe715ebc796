// SPDX-License-Identifier: GPL-3.0-or-later
#include "overview_prefs/dismissed_subscriptions.h"

#include "persistence/memory_preference_store.h"

#include <gtest/gtest.h>

namespace {

// The key under which the set is kept as a list of strings.
const QString kKey = QStringLiteral("kovani.subscriptions.dismissed");

TEST(DismissedSubscriptions, InitAddsStoredKeysAndNotifiesOnlyWhenSomethingWasAdded)
{
    MemoryPreferenceStore prefs;
    // The seeded values are opaque keys to the set.
    prefs.seed(kKey, QStringList{u"netflix|1599"_qs, u"gym|3000"_qs});
    DismissedSubscriptions dismissed(&prefs);
    int changed = 0;
    QObject::connect(&dismissed, &DismissedSubscriptions::changed, [&changed] { ++changed; });

    // init adds the stored keys and emits changed once; the second init adds nothing, so it emits
    // nothing.
    dismissed.init();
    EXPECT_EQ(dismissed.keys(), (QSet<QString>{u"netflix|1599"_qs, u"gym|3000"_qs}));
    EXPECT_EQ(changed, 1);

    dismissed.init();
    EXPECT_EQ(changed, 1);

    MemoryPreferenceStore nothingStored;
    DismissedSubscriptions fresh(&nothingStored);
    int freshChanged = 0;
    QObject::connect(&fresh, &DismissedSubscriptions::changed, [&freshChanged] { ++freshChanged; });
    // With nothing stored, init adds nothing and emits no signal.
    fresh.init();
    EXPECT_TRUE(fresh.keys().isEmpty());
    EXPECT_EQ(freshChanged, 0);
}

TEST(DismissedSubscriptions, DismissAndRestoreWriteTheWholeSet)
{
    MemoryPreferenceStore prefs;
    DismissedSubscriptions dismissed(&prefs);
    dismissed.init();
    int changed = 0;
    QObject::connect(&dismissed, &DismissedSubscriptions::changed, [&changed] { ++changed; });

    EXPECT_TRUE(dismissed.dismiss(u"b"_qs));
    EXPECT_TRUE(dismissed.dismiss(u"a"_qs));
    // Each change writes the whole set sorted, so "b" then "a" is stored as a, b, and each emits
    // changed.
    EXPECT_EQ(prefs.textList(kKey), (QStringList{u"a"_qs, u"b"_qs}));
    EXPECT_EQ(changed, 2);

    // The commit count shows that the calls below write nothing: a duplicate dismiss, a restore of
    // an absent key and an empty key each return false.
    const int commits = prefs.commitCount();
    EXPECT_FALSE(dismissed.dismiss(u"a"_qs));
    EXPECT_FALSE(dismissed.restore(u"zzz"_qs));
    EXPECT_FALSE(dismissed.dismiss(QString())) << "an empty key names nothing";
    EXPECT_EQ(prefs.commitCount(), commits);
    EXPECT_EQ(changed, 2);

    EXPECT_TRUE(dismissed.restore(u"b"_qs));
    EXPECT_EQ(prefs.textList(kKey), QStringList{u"a"_qs});
    EXPECT_EQ(dismissed.keys(), QSet<QString>{u"a"_qs});
    EXPECT_EQ(changed, 3);
}

TEST(DismissedSubscriptions, ChangeBeforeInitKeepsStoredKeys)
{
    MemoryPreferenceStore prefs;
    prefs.seed(kKey, QStringList{u"old"_qs});
    DismissedSubscriptions dismissed(&prefs);

    // A dismiss before init still merges the stored keys, so "old" survives the write.
    EXPECT_TRUE(dismissed.dismiss(u"new"_qs));

    EXPECT_EQ(prefs.textList(kKey), (QStringList{u"new"_qs, u"old"_qs}));
}

TEST(DismissedSubscriptions, WithoutPreferencesChangesStayInMemory)
{
    // With a null store, changes live only in memory and still report success.
    DismissedSubscriptions dismissed(nullptr);
    dismissed.init();
    EXPECT_TRUE(dismissed.dismiss(u"a"_qs));
    EXPECT_TRUE(dismissed.keys().contains(u"a"_qs));
    EXPECT_TRUE(dismissed.restore(u"a"_qs));
    EXPECT_TRUE(dismissed.keys().isEmpty());
}

} // namespace
