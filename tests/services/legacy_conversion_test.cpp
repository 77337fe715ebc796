// SPDX-License-Identifier: GPL-3.0-or-later
// Data folders of the earlier format (every record list one JSON text under a key, in
// preferences.sqlite) are converted on first open into one row per record. The fixture in
// tests/data/legacy_folder was written by that format's own code: a restored backup, one
// transaction added on the command line, and the settings of the side stores.
#include "finance/finance_keys.h"
#include "finance/finance_store.h"
#include "persistence/sqlite_connection.h"
#include "persistence/sqlite_preference_store.h"
#include "records/record_json.h"
#include "time/clock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString LegacyFolder = QStringLiteral(KOVANI_LEGACY_FOLDER);

class LegacyConversionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFile::copy(QDir(LegacyFolder).filePath(legacyName()), legacyPath()));
        QFile::setPermissions(legacyPath(), QFile::ReadOwner | QFile::WriteOwner);
    }

    [[nodiscard]] static QString legacyName() { return QLatin1String(SqlitePreferenceStore::LegacyFileName); }
    [[nodiscard]] QString folder() const { return m_dir.path(); }
    [[nodiscard]] QString legacyPath() const { return m_dir.filePath(legacyName()); }
    [[nodiscard]] QString newPath() const { return m_dir.filePath(QLatin1String(SqlitePreferenceStore::FileName)); }

    // The text stored under a key of the old file, as the earlier format read it.
    [[nodiscard]] QByteArray legacyText(const QString &key) const
    {
        SqliteConnection db;
        EXPECT_FALSE(db.open(legacyPath(), SqliteConnection::Mode::readOnly));
        std::optional<SqliteError> error;
        SqliteStatement query = db.prepare("SELECT value FROM prefs WHERE key = ?", &error);
        query.bind(1, key);
        return query.isValid() && query.step() ? query.blob(0).toByteArray() : QByteArray();
    }

    void setLegacyText(const QString &key, const QByteArray &text) const
    {
        SqliteConnection db;
        ASSERT_FALSE(db.open(legacyPath(), SqliteConnection::Mode::readWrite));
        std::optional<SqliteError> error;
        SqliteStatement update = db.prepare("UPDATE prefs SET value = ? WHERE key = ?", &error);
        update.bind(1, QByteArrayView(text));
        update.bind(2, key);
        ASSERT_TRUE(update.run());
    }

    [[nodiscard]] QByteArray legacyBytes() const
    {
        QFile file(legacyPath());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

private:
    QTemporaryDir m_dir;
};

template<typename Record>
QStringList texts(const QList<Record> &records)
{
    QStringList out;
    for (const Record &r : records)
        out << RecordJson::toText(r);
    return out;
}

TEST_F(LegacyConversionTest, EveryRecordAndSettingIsThereAfterTheFirstOpen)
{
    // What the earlier format's reader makes of the old file.
    const QByteArray wallets = legacyText(QStringLiteral("kovani.wallets.v2"));
    const QByteArray transactions = legacyText(QStringLiteral("kovani.transactions.v2"));
    const QByteArray budgets = legacyText(QStringLiteral("kovani.budgets.v2"));
    const QByteArray goals = legacyText(QStringLiteral("kovani.goals.v1"));
    ASSERT_FALSE(transactions.isEmpty());

    SystemClock clock;
    for (int open = 1; open <= 2; ++open) { // the second open finds the conversion done
        SCOPED_TRACE(open);
        SqlitePreferenceStore::OpenResult opened = SqlitePreferenceStore::open(folder());
        ASSERT_TRUE(opened.store) << opened.error.toStdString();
        EXPECT_TRUE(opened.warning.isEmpty()) << opened.warning.toStdString();
        const auto store = FinanceStore::load(opened.store.get(), &clock);
        ASSERT_TRUE(store);

        EXPECT_EQ(texts(store->storedWallets()), texts(RecordJson::listFromText<Wallet>(QString::fromUtf8(wallets))));
        EXPECT_EQ(texts(store->storedTransactions().toList()),
                  texts(RecordJson::listFromText<Transaction>(QString::fromUtf8(transactions))));
        EXPECT_EQ(texts(store->storedBudgets()), texts(RecordJson::listFromText<Budget>(QString::fromUtf8(budgets))));
        EXPECT_EQ(texts(store->storedGoals()), texts(RecordJson::listFromText<Goal>(QString::fromUtf8(goals))));
        EXPECT_EQ(store->storedTransactions().size(), 5);
        EXPECT_TRUE(store->unreadableRecords().isEmpty());

        EXPECT_EQ(store->themeMode(), ThemeMode::dark);
        EXPECT_EQ(store->syncCursor(), QStringLiteral("c41"));
        EXPECT_EQ(store->lastPushAt(), *Instant::parse(u"2024-03-04T00:00:00.000Z"));
        EXPECT_EQ(store->activeWalletId(), QStringLiteral("9a8b7c6d-5e4f-4a3b-8c2d-1e0f9a8b7c6d"));
        EXPECT_TRUE(store->hasPendingChanges()); // the transaction added after the last push
        // The side stores' settings keep their kinds.
        EXPECT_EQ(opened.store->boolean(QStringLiteral("kovani.reminder.enabled")), true);
        EXPECT_EQ(opened.store->integer(QStringLiteral("kovani.reminder.time")), 1230);
        EXPECT_EQ(opened.store->textList(QStringLiteral("kovani.glance.hidden")),
                  (QStringList{QStringLiteral("yesterday"), QStringLiteral("week")}));
        // The list keys themselves are gone: their records are rows now.
        EXPECT_FALSE(opened.store->value(QStringLiteral("kovani.transactions.v2")));

        if (open == 1) {
            // Only the new file is left.
            EXPECT_FALSE(QFile::exists(legacyPath()));
            EXPECT_TRUE(QFile::exists(newPath()));
            EXPECT_TRUE(QDir(folder()).entryList({QStringLiteral("*.converting*")}).isEmpty());
        }
    }
}

struct BadList
{
    const char *name;
    const char *key;
    // Turns the stored JSON text of the list into a damaged one.
    QByteArray (*damage)(const QByteArray &text);
    int kept;          // records still read
    qint64 asideAt;    // where the unreadable text is kept: 0 for the whole list, else the record's row
};

class LegacyConversionOfBadLists : public LegacyConversionTest, public ::testing::WithParamInterface<BadList>
{
};

TEST_P(LegacyConversionOfBadLists, KeepsEveryReadableRecordAndTheRestAside)
{
    const BadList c = GetParam();
    const QByteArray damaged = c.damage(legacyText(QString::fromLatin1(c.key)));
    setLegacyText(QString::fromLatin1(c.key), damaged);

    SystemClock clock;
    SqlitePreferenceStore::OpenResult opened = SqlitePreferenceStore::open(folder());
    ASSERT_TRUE(opened.store) << opened.error.toStdString();
    auto store = FinanceStore::load(opened.store.get(), &clock);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->storedTransactions().size(), c.kept);
    EXPECT_EQ(store->storedWallets().size(), 2); // the other lists are whole

    if (c.asideAt == 0) {
        // The whole text could not be split; what could be read is there, and the text is kept.
        const QList<AsideRow> aside = opened.store->rowsSetAside();
        ASSERT_EQ(aside.size(), 1);
        EXPECT_EQ(aside.first().position, 0);
        EXPECT_EQ(aside.first().text, damaged);
        EXPECT_TRUE(aside.first().reason.startsWith(QStringLiteral("not valid JSON"))) << aside.first().reason.toStdString();
        return;
    }
    // One record could not be read: the store names it, and its first commit keeps its row aside.
    ASSERT_EQ(store->unreadableRecords().size(), 1);
    EXPECT_EQ(store->unreadableRecords().first().position, c.asideAt);
    store->setThemeMode(ThemeMode::light);
    ASSERT_TRUE(opened.store->flush());
    const QList<AsideRow> aside = opened.store->rowsSetAside();
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(aside.first().position, c.asideAt);
    EXPECT_TRUE(damaged.contains(aside.first().text)) << aside.first().text.toStdString();
    store.reset();
    store = FinanceStore::load(opened.store.get(), &clock);
    EXPECT_TRUE(store->unreadableRecords().isEmpty());
    EXPECT_EQ(store->storedTransactions().size(), c.kept);
}

INSTANTIATE_TEST_SUITE_P(
    Damages, LegacyConversionOfBadLists,
    ::testing::Values(
        // The second transaction's amount is a text.
        BadList{"OneBadRecord", "kovani.transactions.v2",
                [](const QByteArray &text) {
                    return QByteArray(text).replace("\"amountMinor\":8500000", "\"amountMinor\":\"lots\"");
                },
                4, 2},
        // Cut off inside the third transaction: the two before it are whole.
        BadList{"CutShort", "kovani.transactions.v2",
                [](const QByteArray &text) {
                    const qsizetype third = text.indexOf("{\"id\":\"33333333");
                    return text.left(third + 20);
                },
                2, 0}),
    [](const ::testing::TestParamInfo<BadList> &info) { return std::string(info.param.name); });

TEST_F(LegacyConversionTest, AFailedConversionLeavesTheOldFileAsItWasAndRunsAgain)
{
    const QByteArray before = legacyBytes();
    // What a crash in an earlier conversion left, and a name that cannot be cleared this time.
    const QString temporary = newPath() + QStringLiteral(".converting");
    ASSERT_TRUE(QDir().mkpath(temporary));
    SqlitePreferenceStore::OpenResult failed = SqlitePreferenceStore::open(folder());
    EXPECT_FALSE(failed.store);
    EXPECT_TRUE(failed.error.startsWith(QStringLiteral("The data in %1 could not be converted for this version of "
                                                       "Kovani: ")
                                            .arg(QDir::toNativeSeparators(folder()))))
        << failed.error.toStdString();
    EXPECT_TRUE(failed.error.endsWith(QStringLiteral("It was left as it was, and Kovani will try again when it "
                                                     "starts next.")));
    EXPECT_EQ(legacyBytes(), before);
    EXPECT_FALSE(QFile::exists(newPath()));

    ASSERT_TRUE(QDir(temporary).removeRecursively());
    QFile leftover(temporary);
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.write("half a database");
    leftover.close();
    SqlitePreferenceStore::OpenResult opened = SqlitePreferenceStore::open(folder());
    ASSERT_TRUE(opened.store) << opened.error.toStdString();
    SystemClock clock;
    EXPECT_EQ(FinanceStore::load(opened.store.get(), &clock)->storedTransactions().size(), 5);
    EXPECT_FALSE(QFile::exists(temporary));
}

TEST_F(LegacyConversionTest, AnOldFileLeftBesideTheNewOneIsRemoved)
{
    const QByteArray old = legacyBytes();
    { auto opened = SqlitePreferenceStore::open(folder()); ASSERT_TRUE(opened.store); }
    // As when the conversion ended between the switch and removing the old file.
    QFile again(legacyPath());
    ASSERT_TRUE(again.open(QIODevice::WriteOnly));
    again.write(old);
    again.close();
    auto opened = SqlitePreferenceStore::open(folder());
    ASSERT_TRUE(opened.store);
    EXPECT_FALSE(QFile::exists(legacyPath()));
    SystemClock clock;
    EXPECT_EQ(FinanceStore::load(opened.store.get(), &clock)->storedTransactions().size(), 5);
}

TEST_F(LegacyConversionTest, ADamagedOldFileIsKeptAsideAndAFreshLedgerStarts)
{
    QFile file(legacyPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(8192, 'x'));
    file.close();
    SqlitePreferenceStore::OpenResult opened = SqlitePreferenceStore::open(folder());
    ASSERT_TRUE(opened.store) << opened.error.toStdString();
    EXPECT_TRUE(opened.warning.startsWith(QStringLiteral("Your saved preferences were damaged"))) << opened.warning.toStdString();
    EXPECT_EQ(QDir(folder()).entryList({legacyName() + QStringLiteral(".damaged-*")}).size(), 1);
    SystemClock clock;
    EXPECT_FALSE(FinanceStore::load(opened.store.get(), &clock)->hasWallet());
}

} // namespace
