// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "features/transaction_form/transaction_form_model.h"
#include "ledger_fixtures.h"
#include "receipts/receipts.h"
#include "ui_rig.h"

#include <QFile>
#include <QQmlComponent>
#include <QQuickItem>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// An open transaction sheet over a small INR ledger on 15 March 2025, with a receipt folder.

// The sheet inside a plain item, since the rig fills the window with items and a sheet is a popup.
inline const char *const kSheetHost = R"(
import QtQuick
import Kovani
Item {
    property alias sheet: sheet
    TransactionSheet { id: sheet }
}
)";

struct SheetBench
{
    // `rig` is declared before `folder`, and `folder` before `receipts`, so `folder.path()` is
    // valid here. The host QML goes into the temporary folder so that `open()` can load it by file
    // URL. A failed open is recorded, but construction goes on.
    explicit SheetBench(QSize size = {1240, 820}) : rig(size), receipts(folder.path())
    {
        rig.clock.set(Fixtures::local(2025, 3, 15, 12));
        wallet = rig.store->addWallet(QStringLiteral("INR"), QStringLiteral("Main")).id;
        rig.context->setReceipts(&receipts);
        QFile file(folder.filePath(QStringLiteral("Host.qml")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kSheetHost);
        file.close();
    }

    // Unlike the form bench, this takes no note and passes no currency to the fixture.
    QString add(const QString &merchant, qint64 amount, Instant at, TransactionType type, const QString &category)
    {
        Transaction t = Fixtures::transaction(wallet, amount, at, type, category);
        t.merchant = merchant;
        rig.store->addTransaction(t);
        return t.id;
    }

    // Seeds income payees with falling frequency: Acme Corp three times at 500000, Freelance
    // Studio twice at 600000 and Fixed deposit once at 700000. Then it adds two Swiggy and two
    // Uber expenses.
    void seedPayees()
    {
        const char *names[] = {"Acme Corp", "Freelance Studio", "Fixed deposit"};
        const char *categories[] = {"salary", "freelance", "interest"};
        for (int i = 0; i < 3; ++i) {
            // `3 - i` gives three, two and one entries. The day is 1 + 3n + i, so for example i=1,
            // n=1 falls on 5 March and no two seeds share a day.
            for (int n = 0; n < 3 - i; ++n)
                add(QString::fromLatin1(names[i]), 500000 + 100000 * i, Fixtures::local(2025, 3, 1 + n * 3 + i),
                    TransactionType::income, QString::fromLatin1(categories[i]));
        }
        add(QStringLiteral("Swiggy"), 34900, Fixtures::local(2025, 3, 10), TransactionType::expense, QStringLiteral("food"));
        add(QStringLiteral("Swiggy"), 28900, Fixtures::local(2025, 3, 12), TransactionType::expense, QStringLiteral("food"));
        add(QStringLiteral("Uber"), 21850, Fixtures::local(2025, 3, 11), TransactionType::expense, QStringLiteral("transport"));
        add(QStringLiteral("Uber"), 18900, Fixtures::local(2025, 3, 13), TransactionType::expense, QStringLiteral("transport"));
    }

    // Opens the sheet with `params` over whatever the window shows; yields the sheet.
    QObject *open(const QVariantMap &params = {})
    {
        // Each call builds a new host. Resetting the `unique_ptr` deletes the previous host and
        // its sheet.
        QQmlComponent component(rig.engine.get(), QUrl::fromLocalFile(folder.filePath(QStringLiteral("Host.qml"))));
        host.reset(qobject_cast<QQuickItem *>(component.create()));
        if (!host) {
            // On a load error the message is recorded and the caller gets null.
            ADD_FAILURE() << qPrintable(component.errorString());
            return nullptr;
        }
        // Parenting the host to the content item and sizing it to the window gives the popup sheet
        // the whole window to cover.
        host->setParentItem(rig.window.contentItem());
        host->setSize(rig.window.size());
        // If the alias gives no sheet, null is returned and nothing is opened.
        sheet = host->property("sheet").value<QObject *>();
        if (sheet)
            reopen(params);
        return sheet;
    }

    void reopen(const QVariantMap &params)
    {
        // Calls the sheet's QML `open` with the map, then settles the rig so callers see the
        // opened state.
        QMetaObject::invokeMethod(sheet, "open", Q_ARG(QVariant, params));
        rig.settle(100);
    }

    // Dereferences `sheet`, so it needs a successful `open()` first.
    TransactionFormModel *form() const { return sheet->property("form").value<TransactionFormModel *>(); }

    void scrollToEnd()
    {
        auto *scroller = qobject_cast<QQuickItem *>(rig.find(QStringLiteral("formScroller")));
        ASSERT_TRUE(scroller);
        // Clamps at zero when the content is shorter than the view. Content 900 high in a 700-high
        // view scrolls to 200.
        scroller->setProperty("contentY", std::max(0.0, scroller->property("contentHeight").toDouble() - scroller->height()));
        rig.settle();
    }

    UiRig rig;
    QTemporaryDir folder;
    Receipts receipts;
    QString wallet;
    // Declared after `rig`, so the host is destroyed before the rig that shows it.
    std::unique_ptr<QQuickItem> host;
    QObject *sheet = nullptr;
};
