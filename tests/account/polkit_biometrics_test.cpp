// SPDX-License-Identifier: GPL-3.0-or-later
#include "await_task.h"
#include "security/polkit_biometrics.h"

#include <QFile>
#include <QMap>
#include <QXmlStreamReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A stand-in for pkcheck that logs its arguments and answers with fixed exit codes.
QString fakePkcheck(const QTemporaryDir &dir, int probe, int prompt)
{
    // The script is written as dir/pkcheck. It appends its arguments to dir/log and exits with
    // prompt when the arguments include --allow-user-interaction, or with probe otherwise.
    const QString path = dir.filePath(QStringLiteral("pkcheck"));
    QFile script(path);
    EXPECT_TRUE(script.open(QIODevice::WriteOnly));
    // The arg() calls fill %1 with the directory, %2 with prompt and %3 with probe, in that order.
    script.write(QStringLiteral("#!/bin/sh\necho \"$@\" >> \"%1/log\"\n"
                                "case \"$*\" in *--allow-user-interaction*) exit %2;; *) exit %3;; esac\n")
                     .arg(dir.path())
                     .arg(prompt)
                     .arg(probe)
                     .toUtf8());
    script.close();
    // Only the owner's execute bit is set, which is enough for the test process to run the script.
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

QStringList log(const QTemporaryDir &dir)
{
    QFile file(dir.filePath(QStringLiteral("log")));
    // A missing log means the script never ran, so there are no calls.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

// pkcheck: 0 authorised, 1 not, 2 needs an agent, 3 dismissed; beyond that polkit was not reached.
TEST(PolkitBiometrics, MapsPkcheckAnswers)
{
    struct Case {
        const char *name;
        int probe;
        int prompt;
        bool available;
        bool passed;
    };
    // A probe of 2 means polkit is reachable, so the feature counts as available and the prompt's
    // exit code decides the outcome. A probe of 126 makes it unavailable. A probe of 1 still
    // counts as available, but a refusal from the prompt fails it.
    const Case cases[] = {
        {"no polkit", 126, 0, false, false},
        {"passed", 2, 0, true, true},
        {"dismissed", 2, 3, true, false},
        {"no agent", 2, 2, true, false},
        {"refused", 1, 1, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        PolkitBiometrics polkit(QStringLiteral("org.example.unlock"), fakePkcheck(dir, c.probe, c.prompt));
        EXPECT_EQ(awaitTask(polkit.isAvailable()), c.available);
        EXPECT_EQ(awaitTask(polkit.authenticate(QStringLiteral("Unlock Kovani"))), c.passed);
        const QStringList calls = log(dir);
        // The prompt runs only when polkit can be asked.
        ASSERT_EQ(calls.size(), c.available ? 3 : 2);
        EXPECT_TRUE(calls.first().startsWith(QStringLiteral("--action-id org.example.unlock --process ")));
        if (c.available) {
            EXPECT_TRUE(
                calls.last().endsWith(QStringLiteral("--allow-user-interaction --detail polkit.message Unlock Kovani")));
        }
    }
}

TEST(PolkitBiometrics, MissingPkcheckIsUnavailable)
{
    // A path that cannot be run reports unavailable and fails authentication instead of throwing.
    PolkitBiometrics polkit(QStringLiteral("org.example.unlock"), QStringLiteral("/nonexistent/pkcheck"));
    EXPECT_FALSE(awaitTask(polkit.isAvailable()));
    EXPECT_FALSE(awaitTask(polkit.authenticate(QStringLiteral("Unlock Kovani"))));
}

// The action we ship asks for the user's own password (or fingerprint) in every kind of
// session, never for an administrator's, and carries the id the app asks about.
TEST(PolkitBiometrics, ShippedActionAsksTheUserThemself)
{
    QFile file(QStringLiteral(KOVANI_POLKIT_POLICY));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << KOVANI_POLKIT_POLICY;
    QXmlStreamReader xml(&file);
    QStringList ids;
    QMap<QString, QString> defaults;
    // The loop collects the id of each action element and the text of each allow_ element. A
    // repeated allow_ element keeps only its last value.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString name = xml.name().toString();
        if (name == QStringLiteral("action"))
            ids << xml.attributes().value(QStringLiteral("id")).toString();
        else if (name.startsWith(QStringLiteral("allow_")))
            defaults.insert(name, xml.readElementText());
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(ids, QStringList{QStringLiteral(KOVANI_POLKIT_ACTION)});
    // QMap orders its keys, so the expected list is alphabetical rather than the order in the
    // file.
    EXPECT_EQ(defaults.keys(), (QStringList{QStringLiteral("allow_active"), QStringLiteral("allow_any"),
                                            QStringLiteral("allow_inactive")}));
    for (const QString &value : defaults)
        EXPECT_EQ(value, QStringLiteral("auth_self"));
}
