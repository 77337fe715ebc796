// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ledger_fixtures.h"
#include "server_harness.h"
#include "shell/shell_controller.h"
#include "ui_rig.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

inline QString baseOf(const ServerHarness &server)
{
    return QStringLiteral("http://127.0.0.1:%1/api/v1").arg(server.port);
}

// A signed-in user with one wallet, on the whole root view.
class ShellScreen : public ::testing::Test
{
protected:
    // The steps run in order: the window is sized first, then the user signs in, then a wallet is
    // added before the main view loads. A signed-in user without a wallet lands on the setting-up
    // screen rather than the shell, so the wallet must exist before loading. If the shell is
    // missing, the failure message lists every visible text joined by '|'.
    void open(QSize size = {1240, 820})
    {
        rig.resize(size);
        rig.signIn(QStringLiteral("asha@example.com"));
        rig.store->addWallet(QStringLiteral("INR"), QStringLiteral("Personal"));
        ASSERT_TRUE(rig.loadMain());
        rig.settle(100);
        ASSERT_TRUE(rig.find(QStringLiteral("appShell"))) << rig.visibleTexts().join(u'|').toStdString();
        // Away from every control, so that no hover from an earlier test shows.
        QTest::mouseMove(&rig.window, QPoint(size.width() * 85 / 100, size.height() * 6 / 10));
    }

    // Reads the shell item's "controller" property and returns null when the shell is not on
    // screen, so callers should only use it after open().
    ShellController *controller() const
    {
        QQuickItem *shell = rig.find(QStringLiteral("appShell"));
        return shell ? shell->property("controller").value<ShellController *>() : nullptr;
    }

    // A dozen expenses over the last few days in the active wallet.
    void seedTransactions()
    {
        // Needs an active wallet, so open() must run first.
        const QString wallet = rig.store->activeWallet()->id;
        QList<Transaction> list;
        const char *const merchants[] = {"Swiggy", "Uber", "Big Basket", "Blue Tokai"};
        const char *const categories[] = {"food", "transport", "groceries", "food"};
        for (int i = 0; i < 12; ++i) {
            // Amounts rise from 25000 for i = 0 to 43700 for i = 11. Each entry sits nine hours
            // earlier than the one before it, so the oldest is 99 hours back. Merchant and
            // category cycle every four entries, which makes Blue Tokai the "food" row at i = 3, 7
            // and 11.
            Transaction t = Fixtures::transaction(wallet, 25000 + 1700 * i,
                                                  rig.clock.now().addMicroseconds(-qint64(i) * 9 * 3600 * 1000000),
                                                  TransactionType::expense, QString::fromLatin1(categories[i % 4]));
            t.merchant = QString::fromLatin1(merchants[i % 4]);
            list << t;
        }
        rig.store->addTransactions(list);
    }

    // Declared before the rig because members initialise in declaration order, and the rig's base
    // address reads this server's port.
    ServerHarness server{QStringLiteral("sqlite")};
    UiRig rig{{1240, 820}, baseOf(server)};
};
