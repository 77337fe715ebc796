// SPDX-License-Identifier: GPL-3.0-or-later
// kovani-cli account and sync against a real account service in the test process: two data
// folders act as two computers of one user.
#include "cli_runner.h"
#include "server_harness.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// QJsonDocument::object() returns an empty object when the output is not valid JSON or not an
// object, so a broken reply fails the comparisons rather than throwing.
QJsonObject jsonOf(const CliRunner::Outcome &o)
{
    return QJsonDocument::fromJson(o.out.toUtf8()).object();
}

// One account service and two CLI runners, each with its own temporary data folder and session
// file, so the two runners behave like separate computers signed in to one account.
class AccountCommandsTest : public ::testing::Test
{
protected:
    // Members are built before SetUp runs, so h.port is already known here. runCli runs in this
    // process and reads the base URL from the environment, which is process-wide. TearDown removes
    // it again so the setting does not carry into later tests.
    void SetUp() override
    {
        qputenv("KOVANI_API_BASE", QStringLiteral("http://127.0.0.1:%1/api/v1").arg(h.port).toUtf8());
    }
    void TearDown() override { qunsetenv("KOVANI_API_BASE"); }

    // Every account call gets "account" in front and "--session-file" at the end, so the flag is
    // always last. The input text becomes standard input, which is how --password-stdin receives
    // its password.
    CliRunner::Outcome account(CliRunner &cli, QStringList words, const QString &input = {})
    {
        words.prepend(QStringLiteral("account"));
        words.append(QStringLiteral("--session-file"));
        return cli.run(words, input);
    }

    // The harness is declared first, so it is built before the runners. That lets both runners
    // start their clocks at the harness clock's time.
    ServerHarness h{QStringLiteral("sqlite")};
    CliRunner laptop{h.clock.now()};
    CliRunner desktop{h.clock.now()};
};

TEST_F(AccountCommandsTest, RegisterVerifySyncAndASecondComputerReceivesTheRecords)
{
    const auto reg = account(laptop, {"register", "--email", "cli@example.com", "--name", "Cli User", "--password-stdin"},
                             "password1\n");
    ASSERT_EQ(reg.exitCode, 0) << reg.err.toStdString();
    // section() takes everything after the first "Development code: " marker. If the marker is
    // missing the result is empty and fails the size check of 6.
    const QString code = reg.out.section("Development code: ", 1).trimmed();
    EXPECT_EQ(code.size(), 6);
    EXPECT_EQ(account(laptop, {"verify", "--email", "cli@example.com", "--code", code}).exitCode, 0);

    const auto status = account(laptop, {"status", "--json"});
    EXPECT_EQ(jsonOf(status), (QJsonObject{{"status", "signedIn"}, {"email", "cli@example.com"}, {"displayName", "Cli User"}}));
    // The session file is readable by this user only.
    EXPECT_EQ(QFile(laptop.folder() + "/session.json").permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);

    // The first sync brings the default wallet; then records go up.
    EXPECT_EQ(jsonOf(laptop.run({"sync", "--json", "--session-file"}))["wallets"].toInt(), 1);
    // Both transactions are added offline to the laptop's ledger. The next sync then reports both
    // as uploaded.
    EXPECT_EQ(laptop.run({"tx", "add", "120.50", "Corner cafe", "--category", "food"}).exitCode, 0);
    EXPECT_EQ(laptop.run({"tx", "add", "80", "Bus"}).exitCode, 0);
    const QJsonObject synced = jsonOf(laptop.run({"sync", "--json", "--session-file"}));
    // State "idle" with a null lastError means the sync finished without an error.
    EXPECT_EQ(synced, (QJsonObject{{"state", "idle"}, {"lastError", QJsonValue()}, {"wallets", 1}, {"transactions", 2},
                                   {"budgets", 0}, {"goals", 0}}));

    // The desktop signs in with its own session file in its own folder. Its first sync pulls down
    // the two records the laptop uploaded.
    EXPECT_EQ(account(desktop, {"login", "--email", "cli@example.com", "--password-stdin"}, "password1\n").exitCode, 0);
    EXPECT_EQ(jsonOf(desktop.run({"sync", "--json", "--session-file"}))["transactions"].toInt(), 2);
    EXPECT_TRUE(desktop.run({"tx", "list"}).out.contains("Corner cafe"));
}

TEST_F(AccountCommandsTest, SignOutKeepsUnsyncedChangesUnlessForced)
{
    h.signUp("out@example.com");
    EXPECT_EQ(account(laptop, {"login", "--email", "out@example.com", "--password-stdin"}, "password1\n").exitCode, 0);
    laptop.run({"sync", "--session-file"});
    EXPECT_EQ(laptop.run({"tx", "add", "10", "Tea"}).exitCode, 0);
    // With the server stopped, the "Tea" transaction added above cannot be uploaded and stays
    // unsynced.
    h.stop();

    // Without --force, logout refuses with exit 1 and names the flag. The local ledger and the
    // session file stay in place.
    const auto refused = account(laptop, {"logout"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains("--force"));
    EXPECT_TRUE(laptop.run({"tx", "list"}).out.contains("Tea"));
    EXPECT_TRUE(QFile::exists(laptop.folder() + "/session.json"));

    // --force signs out despite unsynced changes. It deletes session.json, so status then reports
    // signedOut.
    const auto forced = account(laptop, {"logout", "--force"});
    EXPECT_EQ(forced.exitCode, 0) << forced.err.toStdString();
    EXPECT_FALSE(QFile::exists(laptop.folder() + "/session.json"));
    EXPECT_EQ(jsonOf(account(laptop, {"status", "--json"}))["status"].toString(), "signedOut");
}

TEST_F(AccountCommandsTest, PasswordsComeOnlyFromStandardInputAndErrorsAreClear)
{
    struct Case {
        QStringList words;
        QString input;
        int exitCode;
        const char *says;
    };
    // Exit code 2 marks a usage error caught before any request is made. Exit 1 marks a refusal
    // from the service, here a wrong password. A password on the command line is treated as an
    // unknown option.
    const Case cases[] = {
        {{"login", "--email", "x@example.com", "--password", "pw"}, {}, 2, "unknown option"},
        {{"login", "--email", "x@example.com"}, {}, 2, "--password-stdin"},
        {{"login", "--email", "x@example.com", "--password-stdin"}, {}, 2, "no password"},
        {{"login", "--email", "x@example.com", "--password-stdin"}, "wrong-one\n", 1, "Incorrect email or password."},
        {{"verify", "--email", "x@example.com"}, {}, 2, "--code"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.words.join(' ').toStdString());
        const auto o = account(laptop, c.words, c.input);
        EXPECT_EQ(o.exitCode, c.exitCode);
        // The match ignores case, so only the wording of each message is fixed.
        EXPECT_TRUE(o.err.contains(QLatin1String(c.says), Qt::CaseInsensitive)) << o.err.toStdString();
    }
    // With no session file, sync stops with exit 1 instead of contacting the service.
    const auto notSignedIn = laptop.run({"sync", "--session-file"});
    EXPECT_EQ(notSignedIn.exitCode, 1);
    EXPECT_TRUE(notSignedIn.err.contains("not signed in"));
}

} // namespace
