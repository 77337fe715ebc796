// SPDX-License-Identifier: GPL-3.0-or-later
#include "await_task.h"
#include "security/keychain_secret_store.h"

#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>

#include <gtest/gtest.h>

// Without a vault service to reach, every operation fails and the secret goes nowhere else.
TEST(KeychainSecretStore, UnreachableVaultFailsWithoutAPlainTextCopy)
{
    // The test runs only without a session bus, so the user's own secret service is never used.
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        GTEST_SKIP() << "a session bus is running; the user's real vault is not touched by tests";
    KeychainSecretStore store(QStringLiteral("Kovani tests"));
    const QString secret = QStringLiteral("refresh-token-7f3a");
    // Both writing and reading must throw SecretStoreError rather than fall back to another store.
    EXPECT_THROW(awaitTask(store.write(QStringLiteral("kovani.refreshToken"), secret)), SecretStoreError);
    EXPECT_THROW(awaitTask(store.read(QStringLiteral("kovani.refreshToken"))), SecretStoreError);

    // Every file under the config and app-data directories is scanned recursively for the secret's
    // UTF-8 bytes. A file that cannot be opened fails the test.
    const QStringList roots{QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
                            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)};
    for (const QString &root : roots) {
        QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_FALSE(file.readAll().contains(secret.toUtf8())) << file.fileName().toStdString();
        }
    }
}
