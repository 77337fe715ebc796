// SPDX-License-Identifier: GPL-3.0-or-later
#include "receipts/receipts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test gets a fresh temporary base directory, and receipts are expected in its "receipts"
// subfolder.
class ReceiptsTest : public ::testing::Test
{
protected:
    // The path that folder() is expected to report once init has succeeded.
    [[nodiscard]] QString receiptFolder() const { return QDir(base.path()).filePath(QStringLiteral("receipts")); }

    // Writes straight to disk, bypassing Receipts, to stand for files already present; mkpath lets
    // it run before init.
    void place(const QString &name, const QByteArray &bytes = "img")
    {
        QDir().mkpath(receiptFolder());
        QFile f(QDir(receiptFolder()).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    [[nodiscard]] QStringList onDisk() const
    {
        // Lists files and directories by name, so any leftover temporary file or blocking
        // directory shows up.
        return QDir(receiptFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    }

    [[nodiscard]] QStringList sortedIds() const
    {
        // Sorting makes the comparison independent of the order ids() returns.
        QStringList ids(receipts.ids().cbegin(), receipts.ids().cend());
        ids.sort();
        return ids;
    }

    // Declared before receipts so it is constructed first; receipts reads base.path() when it is
    // built.
    QTemporaryDir base;
    Receipts receipts{base.path()};
};

// Only abc.receipt is listed: notes.txt lacks the suffix, "bad name" is not a valid id, and
// dir.receipt is a directory.
TEST_F(ReceiptsTest, InitListsReceiptFilesAlreadyThere)
{
    place(QStringLiteral("abc.receipt"));
    place(QStringLiteral("notes.txt"));
    place(QStringLiteral("bad name.receipt")); // cannot have been written under a record id
    QDir(receiptFolder()).mkdir(QStringLiteral("dir.receipt"));
    int changed = 0;
    // Connected before init so the one signal from the first scan is counted.
    QObject::connect(&receipts, &Receipts::changed, [&changed] { ++changed; });

    EXPECT_FALSE(receipts.has(QStringLiteral("abc"))) << "nothing is known before init";
    ASSERT_TRUE(receipts.init());

    EXPECT_EQ(receipts.folder(), receiptFolder());
    EXPECT_EQ(sortedIds(), QStringList{QStringLiteral("abc")});
    EXPECT_TRUE(receipts.has(QStringLiteral("abc")));
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(receipts.read(QStringLiteral("abc")), QByteArray("img"));

    ASSERT_TRUE(receipts.init());
    EXPECT_EQ(changed, 1) << "a second init does nothing";
}

TEST_F(ReceiptsTest, SaveWritesTheWholeFileAndReadGivesItBack)
{
    int changed = 0;
    QObject::connect(&receipts, &Receipts::changed, [&changed] { ++changed; });
    // 300 KiB, large enough that a partial write would show in the comparison.
    const QByteArray photo(300 * 1024, '\xAB');

    // Saving before any init must still work.
    ASSERT_TRUE(receipts.save(QStringLiteral("tx_1-A"), photo)); // runs init itself
    EXPECT_TRUE(receipts.has(QStringLiteral("tx_1-A")));
    EXPECT_EQ(receipts.read(QStringLiteral("tx_1-A")), photo);
    EXPECT_EQ(onDisk(), QStringList{QStringLiteral("tx_1-A.receipt")}) << "no temporary file is left";

    ASSERT_TRUE(receipts.save(QStringLiteral("tx_1-A"), "smaller"));
    EXPECT_EQ(receipts.read(QStringLiteral("tx_1-A")), QByteArray("smaller"));
    // Three signals: the implicit init and each of the two saves, the second overwriting a larger
    // file with a smaller one.
    EXPECT_EQ(changed, 3); // init, two saves

    // An unknown id gives nullopt, not an empty array.
    EXPECT_EQ(receipts.read(QStringLiteral("missing")), std::nullopt);
}

TEST_F(ReceiptsTest, UnsafeIdsAreRefusedAndWriteNothing)
{
    ASSERT_TRUE(receipts.init());
    // Refused: path separators, empty, 65 characters, any dot, a space, non-ASCII, an embedded
    // NUL.
    const QStringList unsafe = {
        QStringLiteral("../x"), QStringLiteral("a/b"),      QStringLiteral("a\\b"),       QString(),
        QString(65, u'a'),      QStringLiteral("a.b"),      QStringLiteral(".."),          QStringLiteral("a b"),
        QStringLiteral("é"),    QStringLiteral("x\u0000y"), QStringLiteral("/etc/passwd"),
    };
    for (const QString &id : unsafe) {
        EXPECT_FALSE(receipts.save(id, "img")) << id.toStdString();
        EXPECT_EQ(receipts.read(id), std::nullopt) << id.toStdString();
        // remove reports success for these, since no file could have been written under them.
        EXPECT_TRUE(receipts.remove(id)) << "no file can exist under " << id.toStdString();
    }
    EXPECT_TRUE(receipts.ids().isEmpty());
    EXPECT_TRUE(onDisk().isEmpty());
    // Nothing escaped the folder into the base directory.
    EXPECT_EQ(QDir(base.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("receipts")});
    EXPECT_FALSE(QFile::exists(QDir(base.path()).filePath(QStringLiteral("x.receipt"))));

    // 64 characters is the accepted boundary, one below the refused 65.
    EXPECT_TRUE(receipts.save(QString(64, u'a'), "img")) << "64 characters are allowed";
}

TEST_F(ReceiptsTest, EmptyImageIsRefused)
{
    // An empty image is refused even with a valid id, and no file appears.
    EXPECT_FALSE(receipts.save(QStringLiteral("abc"), QByteArray()));
    EXPECT_FALSE(receipts.has(QStringLiteral("abc")));
    EXPECT_TRUE(onDisk().isEmpty());
}

TEST_F(ReceiptsTest, FailedWriteGivesFalseAndListsNothing)
{
    ASSERT_TRUE(receipts.init());
    // A directory in the way makes the final rename fail.
    QDir(receiptFolder()).mkpath(QStringLiteral("blocked.receipt/inside"));
    int changed = 0;
    QObject::connect(&receipts, &Receipts::changed, [&changed] { ++changed; });

    EXPECT_FALSE(receipts.save(QStringLiteral("blocked"), "img"));
    EXPECT_FALSE(receipts.has(QStringLiteral("blocked")));
    // A failed save emits no signal.
    EXPECT_EQ(changed, 0);
    // The blocking directory is all that remains; no temporary file is left beside it.
    EXPECT_EQ(onDisk(), QStringList{QStringLiteral("blocked.receipt")});
}

TEST_F(ReceiptsTest, RemoveDeletesFileAndReportsWhatItCouldNotDelete)
{
    ASSERT_TRUE(receipts.save(QStringLiteral("abc"), "img"));
    int changed = 0;
    QObject::connect(&receipts, &Receipts::changed, [&changed] { ++changed; });

    EXPECT_TRUE(receipts.remove(QStringLiteral("abc")));
    EXPECT_FALSE(receipts.has(QStringLiteral("abc")));
    EXPECT_TRUE(onDisk().isEmpty());
    EXPECT_EQ(changed, 1);

    // Removing an absent id returns true and emits nothing.
    EXPECT_TRUE(receipts.remove(QStringLiteral("abc"))) << "nothing left to remove";
    EXPECT_EQ(changed, 1);

    QDir(receiptFolder()).mkpath(QStringLiteral("stuck.receipt/inside"));
    // A directory under the receipt's name cannot be deleted, so remove returns false.
    EXPECT_FALSE(receipts.remove(QStringLiteral("stuck")));
}

TEST_F(ReceiptsTest, PruneKeepsOnlyTheKeptIds)
{
    for (const char *id : {"a", "b", "c"})
        ASSERT_TRUE(receipts.save(QString::fromLatin1(id), "img"));

    // Ids outside the kept set are deleted; kept ids with no receipt are ignored.
    receipts.prune({QStringLiteral("b"), QStringLiteral("not_there")});

    EXPECT_EQ(sortedIds(), QStringList{QStringLiteral("b")});
    EXPECT_EQ(onDisk(), QStringList{QStringLiteral("b.receipt")});
}

TEST_F(ReceiptsTest, UnavailableFolderFailsSoftlyAndIsRetried)
{
    // A plain file where the folder should be makes it impossible to create.
    QFile blocker(receiptFolder());
    // Creating and closing an empty file is enough to block the folder.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    EXPECT_FALSE(receipts.init());
    // The folder stays empty while it cannot be created.
    EXPECT_TRUE(receipts.folder().isEmpty());
    EXPECT_FALSE(receipts.save(QStringLiteral("abc"), "img"));
    EXPECT_FALSE(receipts.has(QStringLiteral("abc")));
    EXPECT_EQ(receipts.read(QStringLiteral("abc")), std::nullopt);

    ASSERT_TRUE(blocker.remove());
    // Once the blocker is gone, save runs init again and succeeds, so a failed init is not final.
    EXPECT_TRUE(receipts.save(QStringLiteral("abc"), "img"));
    EXPECT_EQ(receipts.folder(), receiptFolder());
}

TEST(Receipts, NoDataFolderMeansUnavailable)
{
    // An empty data path leaves init and save failing.
    Receipts receipts{QString()};
    EXPECT_FALSE(receipts.init());
    EXPECT_FALSE(receipts.save(QStringLiteral("abc"), "img"));
}

} // namespace
