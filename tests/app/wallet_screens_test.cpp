// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyboard_walk.h"
#include "ledger_fixtures.h"
#include "ui_rig.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A top bar holding the switcher above a settings-like column holding the wallets card.
constexpr auto kFixture = R"(
import QtQuick
import QtQuick.Layouts
import Kovani

Rectangle {
    property alias switcher: switcher
    property alias card: card

    color: Theme.background

    Rectangle {
        id: bar

        width: parent.width
        height: 64
        color: Theme.surface

        WalletSwitcher {
            id: switcher

            x: 24
            width: 260
            anchors.verticalCenter: parent.verticalCenter
        }

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.border
        }
    }

    ColumnLayout {
        anchors { top: bar.bottom; topMargin: 32; horizontalCenter: parent.horizontalCenter }
        width: Math.min(parent.width - 48, 640)
        spacing: 10

        Text {
            text: "Wallets"
            color: Theme.onSurface
            font.pixelSize: 15
            font.weight: Font.Bold
            Layout.leftMargin: 4
        }

        WalletsCard {
            id: card

            Layout.fillWidth: true
        }
    }
}
)";

// Sets up one wallet screen under test. Members are built in declaration order: dir first, because
// fixture's path lies inside it, then fixture, then opened, which opens the file for writing
// before the constructor body runs, then rig. root stays null until load().
struct WalletScreens
{
    WalletScreens()
    {
        // The document exposes the switcher and the card as aliases on its root, which is how
        // part() reaches them by name.
        fixture.write(kFixture);
        // Closing flushes the write, so load() reads the complete document from disk.
        fixture.close();
    }

    // Adds a wallet plus `transactions` expenses of 10000 each, in category food, dated at the rig
    // clock's now and in the wallet's own currency, then returns the new id. The count feeds the
    // subtitles, so 12 gives "INR · 12 transactions" and 0 adds nothing.
    QString addWallet(const QString &currency, const QString &name, int transactions)
    {
        const QString id = rig.store->addWallet(currency, name).id;
        for (int i = 0; i < transactions; ++i)
            rig.store->addTransaction(Fixtures::transaction(id, 10000, rig.clock.now(), TransactionType::expense,
                                                            QStringLiteral("food"), currency));
        return id;
    }

    // Personal (INR, active), Travel (USD), Business (EUR).
    QString threeWallets()
    {
        // Personal gets 12 transactions. The delete confirmation later quotes that number as "its
        // 12 transactions".
        const QString personal = addWallet(QStringLiteral("INR"), QStringLiteral("Personal"), 12);
        addWallet(QStringLiteral("USD"), QStringLiteral("Travel"), 1);
        addWallet(QStringLiteral("EUR"), QStringLiteral("Business"), 0);
        // Personal is made active only after all three wallets exist. The tests rely on Personal
        // being the active one.
        rig.store->setActiveWallet(personal);
        return personal;
    }

    // Loads the fixture written by the constructor through the rig and keeps the root for part().
    // The tests assert on the result before calling part(), because part() dereferences root.
    QQuickItem *load()
    {
        root = rig.loadUrl(QUrl::fromLocalFile(dir.filePath(QStringLiteral("WalletFixture.qml"))));
        return root;
    }

    // Reads an alias declared on the fixture root ("switcher" or "card") as a QObject. load() must
    // have succeeded first.
    QObject *part(const char *name) const { return root->property(name).value<QObject *>(); }
    // The picker is a property of the switcher, and the edit sheet (walletSheet) is a property of
    // the card. Both are looked up again on each call.
    QObject *picker() const { return part("switcher")->property("picker").value<QObject *>(); }
    QObject *cardSheet() const { return part("card")->property("walletSheet").value<QObject *>(); }

    // Depth-first search for the first item whose text property equals text. QQuickItem::isVisible
    // reports effective visibility, so items under a hidden parent never match, although their
    // subtree is still walked.
    static QQuickItem *textIn(QQuickItem *item, const QString &text)
    {
        if (item->isVisible() && item->property("text").toString() == text)
            return item;
        for (QQuickItem *child : item->childItems()) {
            if (QQuickItem *hit = textIn(child, text))
                return hit;
        }
        return nullptr;
    }
    // Starts the search at a popup's contentItem, so a match can only come from inside that popup
    // and not from same-named text elsewhere on the screen. A miss records a test failure that
    // names the text, but still returns null.
    static QQuickItem *textIn(QObject *popup, const QString &text)
    {
        QQuickItem *found = textIn(popup->property("contentItem").value<QQuickItem *>(), text);
        EXPECT_TRUE(found) << qPrintable(text);
        return found;
    }

    // Calls the popup's method named by how, passing arg as one QVariant when it is valid. For
    // example, open(cardSheet(), "openFor", personal) calls openFor with the wallet id, while the
    // defaults call open() with no argument.
    void open(QObject *popup, const char *how = "open", const QVariant &arg = {})
    {
        if (arg.isValid())
            QMetaObject::invokeMethod(popup, how, Q_ARG(QVariant, arg));
        else
            QMetaObject::invokeMethod(popup, how);
        // Lets the opening transition finish before the test reads the screen.
        rig.settle(60);
    }

    // Both themes in both window sizes: <name>-<wide|narrow>-<light|dark>.png.
    void shots(const QString &name)
    {
        // The first pair is taken at the current size. The function then narrows to 800×820 and
        // ends back at 1240×820, so steps after a shot see the wide layout again.
        rig.shotThemes(name + QStringLiteral("-wide"));
        rig.resize({800, 820});
        rig.settle(60);
        rig.shotThemes(name + QStringLiteral("-narrow"));
        rig.resize({1240, 820});
        rig.settle(60);
    }

    QTemporaryDir dir;
    QFile fixture{dir.filePath(QStringLiteral("WalletFixture.qml"))};
    bool opened = fixture.open(QIODevice::WriteOnly);
    UiRig rig;
    QQuickItem *root = nullptr;
};

} // namespace

TEST(WalletScreens, SwitcherIsEmptyWithoutAWalletThenShowsTheActiveOne)
{
    WalletScreens s;
    // Loaded before any wallet exists. The switcher keeps its 44 px height but has no implicit
    // width and shows no currency.
    ASSERT_TRUE(s.load());
    auto *switcher = qobject_cast<QQuickItem *>(s.part("switcher"));
    EXPECT_EQ(switcher->height(), 44);
    EXPECT_EQ(switcher->implicitWidth(), 0);
    EXPECT_FALSE(s.rig.showsText(QStringLiteral("INR")));

    // The wallets are added after load, so the switcher and the card have to pick up store changes
    // once the rig settles.
    s.threeWallets();
    s.rig.settle();
    EXPECT_TRUE(s.rig.showsText(QStringLiteral("Personal")));
    EXPECT_TRUE(s.rig.showsText(QStringLiteral("INR")));
    // The subtitle is the currency, a middle dot, then the transaction count.
    EXPECT_TRUE(s.rig.showsText(QStringLiteral("INR · 12 transactions")));
    EXPECT_TRUE(s.rig.showsText(QStringLiteral("Active")));
    s.shots(QStringLiteral("wallets-switcher-card"));
}

TEST(WalletScreens, PickerListsWalletsAndChoosingOneSwitchesTheLedger)
{
    WalletScreens s;
    s.threeWallets();
    ASSERT_TRUE(s.load());
    // Opens the picker through the switcher's own button, found by objectName.
    s.rig.click(s.rig.find(QStringLiteral("walletSwitcherButton")));
    s.rig.settle(60);
    ASSERT_TRUE(s.picker()->property("opened").toBool());
    for (const char *text : {"Wallets", "Personal", "Travel", "Business", "USD · 1 transactions", "EUR · 0 transactions",
                             "Add wallet"})
        EXPECT_TRUE(s.rig.showsText(QString::fromUtf8(text))) << text;
    s.shots(QStringLiteral("wallets-picker"));

    // The card behind the sheet shows the same names: pick the picker's own tile.
    s.rig.click(s.textIn(s.picker(), QStringLiteral("Travel")));
    s.rig.settle(60);
    // Choosing a wallet closes the picker and switches the store's active wallet.
    EXPECT_FALSE(s.picker()->property("visible").toBool());
    ASSERT_TRUE(s.rig.store->activeWallet());
    EXPECT_EQ(s.rig.store->activeWallet()->name, QStringLiteral("Travel"));
    EXPECT_TRUE(s.rig.showsText(QStringLiteral("USD")));
}

TEST(WalletScreens, NewWalletSheetCreatesTheWallet)
{
    WalletScreens s;
    s.threeWallets();
    ASSERT_TRUE(s.load());
    s.open(s.picker());
    // "Add wallet" inside the picker opens the new-wallet sheet.
    s.rig.clickText(QStringLiteral("Add wallet"));
    s.rig.settle(60);
    for (const char *text : {"New wallet", "Each wallet is its own dashboard with one currency, so totals never mix.",
                             "Name", "£  GBP", "Colour", "Create wallet"})
        EXPECT_TRUE(s.rig.showsText(QString::fromUtf8(text))) << text;
    // A wallet that does not exist yet offers no delete button.
    EXPECT_FALSE(s.rig.showsText(QStringLiteral("Delete wallet")));
    QQuickItem *name = s.rig.find(QStringLiteral("walletName"));
    ASSERT_TRUE(name);
    // The sheet puts keyboard focus in the name field as soon as it opens.
    EXPECT_TRUE(name->hasActiveFocus());
    s.shots(QStringLiteral("wallets-new"));

    // An empty name shows the validation message instead of creating a wallet. The sheet stays
    // open, so the name can be typed next.
    s.rig.clickText(QStringLiteral("Create wallet"));
    EXPECT_TRUE(s.rig.showsText(QStringLiteral("Give the wallet a name")));
    s.rig.type(name, QStringLiteral("Savings"));
    s.rig.clickText(QStringLiteral("Create wallet"));
    s.rig.settle(60);
    ASSERT_TRUE(s.rig.store->activeWallet());
    EXPECT_EQ(s.rig.store->activeWallet()->name, QStringLiteral("Savings"));
    // The currency was never touched, so the GBP shown in the sheet is the one stored.
    EXPECT_EQ(s.rig.store->activeWallet()->currency, QStringLiteral("GBP"));
    EXPECT_FALSE(s.rig.showsText(QStringLiteral("New wallet")));
}

TEST(WalletScreens, EditSheetShowsTheRateForANewCurrencyAndAsksBeforeDeleting)
{
    WalletScreens s;
    const QString personal = s.threeWallets();
    ASSERT_TRUE(s.load());
    // Opens the card's sheet as an editor for Personal, passing its id.
    s.open(s.cardSheet(), "openFor", personal);
    // The rate line is absent while the currency is unchanged. It appears only after a different
    // currency is picked.
    EXPECT_FALSE(s.rig.showsText(QStringLiteral("Exchange rate: 1 INR = ? USD")));
    s.rig.click(s.rig.find(QStringLiteral("walletCurrency")));
    s.rig.settle(60);
    for (const char *choice : {"₹  INR", "$  USD", "€  EUR", "£  GBP", "¥  JPY"})
        EXPECT_TRUE(s.rig.showsText(QString::fromUtf8(choice))) << choice;
    // Going from INR to USD asks for the rate as 1 old unit in the new currency.
    s.rig.clickText(QStringLiteral("$  USD"));
    s.rig.settle(60);
    for (const char *text : {"Edit wallet", "Exchange rate: 1 INR = ? USD", "Save", "Delete wallet"})
        EXPECT_TRUE(s.rig.showsText(QString::fromUtf8(text))) << text;
    EXPECT_TRUE(s.rig.showsText(QStringLiteral("Every transaction and budget in this wallet is restated in USD. Leave 1 "
                                               "to keep the numbers as they are and only change the currency.")));
    s.shots(QStringLiteral("wallets-edit-rate"));

    s.rig.clickText(QStringLiteral("Delete wallet"));
    s.rig.settle(60);
    EXPECT_TRUE(s.rig.showsText(QStringLiteral("Delete “Personal”?")));
    // 12 comes from the transactions threeWallets gave Personal.
    EXPECT_TRUE(s.rig.showsText(QStringLiteral("This also deletes its 12 transactions and budgets. It cannot be undone.")));
    s.shots(QStringLiteral("wallets-delete"));

    // The spy is attached before confirming, so it catches the one finished(bool) the deletion
    // emits.
    QSignalSpy finished(s.cardSheet(), SIGNAL(finished(bool)));
    s.rig.clickText(QStringLiteral("Delete"));
    s.rig.settle(60);
    // finished fires once with true, the store drops to two wallets, the sheet hides and
    // Personal's name leaves the screen.
    ASSERT_EQ(finished.count(), 1);
    EXPECT_TRUE(finished.first().first().toBool());
    EXPECT_EQ(s.rig.store->wallets().size(), 2);
    EXPECT_FALSE(s.cardSheet()->property("visible").toBool());
    EXPECT_FALSE(s.rig.showsText(QStringLiteral("Personal")));
}

// The new-wallet sheet with the keyboard alone: every control in reading order both ways, a
// ring on the focused one, and Enter in the name creates the wallet.
TEST(WalletScreens, NewWalletSheetWorksFromTheKeyboard)
{
    WalletScreens s;
    s.threeWallets();
    ASSERT_TRUE(s.load());
    // KeyboardWalk::activate is called before the sheet is opened.
    KeyboardWalk::activate(s.rig);
    s.open(s.picker());
    s.rig.clickText(QStringLiteral("Add wallet"));
    s.rig.settle(60);
    // The walk starts from the name field, where the sheet puts initial focus.
    ASSERT_EQ(KeyboardWalk::focused(s.rig), QStringLiteral("walletName"));

    // From the name: the currency, the eight colours, the main action, then the help button of
    // the title above the name.
    QStringList order{QStringLiteral("walletCurrency")};
    // Colour swatches are named walletColour0 to walletColour7.
    for (int i = 0; i < 8; ++i)
        order << QStringLiteral("walletColour%1").arg(i);
    order << QStringLiteral("saveWallet") << QStringLiteral("walletHelp");
    KeyboardWalk::expectReadingOrder(s.rig, order);
    // One more Tab from wherever the walk left focus. On failure, the message names the item that
    // holds focus.
    KeyboardWalk::press(s.rig, Qt::Key_Tab);
    EXPECT_TRUE(KeyboardWalk::focusShows(s.rig)) << qPrintable(KeyboardWalk::focused(s.rig));
    s.rig.shotThemes(QStringLiteral("wallets-new-focus-ring"));

    // The walk moved focus away from the name field, so focus is put back there before typing.
    s.rig.find(QStringLiteral("walletName"))->forceActiveFocus(Qt::TabFocusReason);
    s.rig.type(s.rig.find(QStringLiteral("walletName")), QStringLiteral("Savings"));
    // Return in the name field creates the wallet just as the "Create wallet" button does.
    KeyboardWalk::press(s.rig, Qt::Key_Return);
    s.rig.settle(60);
    ASSERT_TRUE(s.rig.store->activeWallet());
    EXPECT_EQ(s.rig.store->activeWallet()->name, QStringLiteral("Savings"));
}
