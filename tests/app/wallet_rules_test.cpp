// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/wallets/wallet_form.h"
#include "features/wallets/wallet_palette.h"
#include "features/wallets/wallet_rules.h"
#include "features/wallets/wallets_model.h"
#include "ledger_fixtures.h"
#include "money/money.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

#include <limits>

namespace {

using Fixtures::local;

// Checks the wallet rules (proposed currency, rate parsing, labels), the palette's modulo-eight
// wrap, the WalletForm editor and WalletsModel against a fixture ledger. WalletLedger wraps a
// Fixtures::Ledger: add creates wallets, spend adds INR or given-currency food expenses on 10
// March 2025, stored finds a wallet in storedWallets and records a non-fatal failure with an empty
// Wallet when it is missing, and form rebinds its one WalletForm to the ledger's store on each
// call. Form tests call startNew or startEdit before setting fields, then save or remove. They
// then inspect the stored wallet and transactions rather than the form. walletsIn builds unsaved
// wallets whose id, name and currency are each the given code.
struct WalletLedger
{
    QString add(const QString &currency, const QString &name)
    {
        return ledger.store->addWallet(currency, name).id;
    }

    void spend(const QString &walletId, qint64 minor, const QString &currency = QStringLiteral("INR"))
    {
        ledger.store->addTransaction(
            Fixtures::transaction(walletId, minor, local(2025, 3, 10), TransactionType::expense, QStringLiteral("food"), currency));
    }

    [[nodiscard]] Wallet stored(const QString &id) const
    {
        for (const Wallet &w : ledger.store->storedWallets()) {
            if (w.id == id)
                return w;
        }
        ADD_FAILURE() << "no wallet " << qPrintable(id);
        return {};
    }

    [[nodiscard]] WalletForm *form()
    {
        m_form.setStore(ledger.store.get());
        return &m_form;
    }

    Fixtures::Ledger ledger;

private:
    WalletForm m_form;
};

QList<Wallet> walletsIn(const QStringList &codes)
{
    QList<Wallet> out;
    for (const QString &code : codes)
        out.append(Wallet{.id = code, .name = code, .currency = code});
    return out;
}

} // namespace

// The cases pin the preference order INR, USD, EUR, GBP, JPY: the first code unused by any wallet
// wins. With all five used, USD is expected instead.
TEST(WalletRules, ProposesTheFirstCurrencyNoWalletUses)
{
    const struct
    {
        QStringList used;
        QString proposed;
    } cases[] = {
        {{}, QStringLiteral("INR")},
        {{QStringLiteral("INR"), QStringLiteral("USD")}, QStringLiteral("EUR")},
        {{QStringLiteral("USD")}, QStringLiteral("INR")},
        {{QStringLiteral("INR"), QStringLiteral("USD"), QStringLiteral("EUR"), QStringLiteral("GBP")}, QStringLiteral("JPY")},
        {{QStringLiteral("INR"), QStringLiteral("USD"), QStringLiteral("EUR"), QStringLiteral("GBP"), QStringLiteral("JPY")},
         QStringLiteral("USD")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(WalletRules::proposedCurrency(walletsIn(c.used)), c.proposed) << qPrintable(c.used.join(u','));
}

// Surrounding spaces are accepted. Zero, negatives, blanks, non-numbers, nan, infinity, an
// overflowing 1e999 and a comma decimal all give no rate.
TEST(WalletRules, RateMustBeAFiniteNumberAboveZero)
{
    const struct
    {
        QString text;
        std::optional<double> rate;
    } cases[] = {
        {QStringLiteral("1"), 1.0},
        {QStringLiteral("  83.25 "), 83.25},
        {QStringLiteral("0.011"), 0.011},
        {QStringLiteral("0"), std::nullopt},
        {QStringLiteral("-1"), std::nullopt},
        {QString(), std::nullopt},
        {QStringLiteral("   "), std::nullopt},
        {QStringLiteral("abc"), std::nullopt},
        {QStringLiteral("nan"), std::nullopt},
        {QStringLiteral("inf"), std::nullopt},
        {QStringLiteral("1e999"), std::nullopt},
        {QStringLiteral("1,5"), std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(WalletRules::parseRate(c.text), c.rate) << qPrintable(c.text);
}

TEST(WalletRules, TextsOfTheSheetAndTheLists)
{
    // Currency choices show the symbol, two spaces, then the code. Wallet lines join the code and
    // the transaction count with a middle dot.
    EXPECT_EQ(WalletRules::currencyChoiceLabel(QStringLiteral("INR")), QStringLiteral("₹  INR"));
    EXPECT_EQ(WalletRules::walletLine(QStringLiteral("INR"), 12), QStringLiteral("INR · 12 transactions"));
    EXPECT_EQ(WalletRules::rateLabel(QStringLiteral("INR"), QStringLiteral("USD")),
              QStringLiteral("Exchange rate: 1 INR = ? USD"));
    EXPECT_EQ(WalletRules::rateHelper(QStringLiteral("USD")),
              QStringLiteral("Every transaction and budget in this wallet is restated in USD. Leave 1 to keep the "
                             "numbers as they are and only change the currency."));
}

TEST(WalletPalette, IndexesWrapModuloEight)
{
    // color and deep are separate tables indexed by the same slot.
    EXPECT_EQ(WalletPalette::color(0), QColor(QStringLiteral("#1D4ED8")));
    EXPECT_EQ(WalletPalette::deep(7), QColor(QStringLiteral("#1E293B")));
    EXPECT_EQ(WalletPalette::color(9), WalletPalette::color(1));
    // Negative indexes wrap upwards, so -1 falls in slot 7. INT_MIN is a multiple of eight, so it
    // falls in slot 0.
    EXPECT_EQ(WalletPalette::color(-1), WalletPalette::color(7));
    EXPECT_EQ(WalletPalette::slot(std::numeric_limits<int>::min()), 0);
}

TEST(WalletForm, NewWalletStartsWithTheNextColourAndAFreeCurrency)
{
    // Counts that straddle the wrap: 8 wallets give colour index 0 and 9 give 1.
    for (const int existing : {0, 1, 7, 8, 9}) {
        WalletLedger l;
        for (int i = 0; i < existing; ++i)
            l.add(i == 0 ? QStringLiteral("INR") : QStringLiteral("USD"), QStringLiteral("W%1").arg(i));
        WalletForm *form = l.form();
        form->startNew();
        EXPECT_EQ(form->colorIndex(), existing % 8) << existing;
        // The first wallet takes INR and the rest USD. So none gives INR, one gives USD, and two
        // or more give EUR.
        EXPECT_EQ(form->currency(), QString::fromLatin1(existing == 0 ? "INR" : existing == 1 ? "USD" : "EUR"));
        EXPECT_EQ(form->title(), QStringLiteral("New wallet"));
        EXPECT_EQ(form->submitLabel(), QStringLiteral("Create wallet"));
        EXPECT_FALSE(form->canDelete());
        EXPECT_FALSE(form->showRate());
    }
}

TEST(WalletForm, CreatingAddsAnActiveWalletWithTheChosenValues)
{
    WalletLedger l;
    l.add(QStringLiteral("INR"), QStringLiteral("Personal"));
    WalletForm *form = l.form();
    form->startNew();
    // The saved name is trimmed. The currency is USD because the existing wallet uses INR, and the
    // new wallet becomes the active one.
    form->setName(QStringLiteral("  Travel "));
    form->setColorIndex(5);
    ASSERT_TRUE(form->save());
    const std::optional<Wallet> active = l.ledger.store->activeWallet();
    ASSERT_TRUE(active);
    EXPECT_EQ(active->name, QStringLiteral("Travel"));
    EXPECT_EQ(active->currency, QStringLiteral("USD"));
    EXPECT_EQ(active->color, 5);
}

TEST(WalletForm, BlankNameKeepsTheSheetOpenWithAMessage)
{
    WalletLedger l;
    WalletForm *form = l.form();
    form->startNew();
    // No error shows before the first save attempt.
    EXPECT_EQ(form->nameError(), QString()); // not before the first attempt
    form->setName(QStringLiteral("   "));
    EXPECT_FALSE(form->save());
    EXPECT_EQ(form->nameError(), QStringLiteral("Give the wallet a name"));
    EXPECT_TRUE(l.ledger.store->wallets().isEmpty());
    form->setName(QStringLiteral("Home"));
    // Editing the name clears the error that the failed save set.
    EXPECT_EQ(form->nameError(), QString());
}

TEST(WalletForm, ChangingCurrencyAsksForARateAndRejectsBadOnes)
{
    WalletLedger l;
    const QString id = l.add(QStringLiteral("INR"), QStringLiteral("Personal"));
    l.spend(id, 10000);
    WalletForm *form = l.form();
    form->startEdit(id);
    EXPECT_EQ(form->title(), QStringLiteral("Edit wallet"));
    EXPECT_EQ(form->submitLabel(), QStringLiteral("Save"));
    EXPECT_FALSE(form->showRate());
    // Index 1 of the currency choices is USD here, which differs from the wallet's INR, so the
    // rate field appears with "1" filled in.
    form->setCurrencyIndex(1);
    EXPECT_TRUE(form->showRate());
    EXPECT_EQ(form->rateText(), QStringLiteral("1"));
    EXPECT_EQ(form->rateLabel(), QStringLiteral("Exchange rate: 1 INR = ? USD"));
    // Each bad rate fails the save with the same message and leaves both the wallet's currency and
    // the 10000 amount untouched.
    for (const char *bad : {"0", "-2", "", "nan", "inf"}) {
        form->setRateText(QString::fromLatin1(bad));
        EXPECT_FALSE(form->save()) << bad;
        EXPECT_EQ(form->rateError(), QStringLiteral("Enter a rate above 0")) << bad;
    }
    EXPECT_EQ(l.stored(id).currency, QStringLiteral("INR"));
    EXPECT_EQ(l.ledger.store->storedTransactions().first().amountMinor, 10000);
    // Back to the wallet's own currency: no rate, nothing to reject.
    form->setCurrency(QStringLiteral("INR"));
    EXPECT_FALSE(form->showRate());
    EXPECT_EQ(form->rateError(), QString());
}

TEST(WalletForm, SavingARateOfOneKeepsTheWholeUnits)
{
    const struct
    {
        QString to;
        QString shown;
    } cases[] = {
        {QStringLiteral("USD"), QStringLiteral("$100.00")},
        {QStringLiteral("JPY"), QStringLiteral("¥100")},
    };
    // A rate of 1 keeps whole units, not minor units. 10000 minor INR is ₹100.00 and becomes
    // $100.00, or ¥100 in a currency without minor units, so the stored minor amount depends on
    // the target currency.
    for (const auto &c : cases) {
        WalletLedger l;
        const QString id = l.add(QStringLiteral("INR"), QStringLiteral("Personal"));
        l.spend(id, 10000);
        ASSERT_EQ(Money::format(10000, u"INR"), QStringLiteral("₹100.00"));
        WalletForm *form = l.form();
        form->startEdit(id);
        form->setCurrency(c.to);
        form->setName(QStringLiteral("Abroad"));
        form->setColorIndex(3);
        ASSERT_TRUE(form->save());
        const Transaction t = l.ledger.store->storedTransactions().first();
        EXPECT_EQ(Money::format(t.amountMinor, t.currency), c.shown);
        const Wallet w = l.stored(id);
        EXPECT_EQ(w.currency, c.to);
        EXPECT_EQ(w.name, QStringLiteral("Abroad"));
        EXPECT_EQ(w.color, 3);
    }
}

TEST(WalletForm, RefusedCurrencyChangeClosesAndKeepsTheWalletAsItWas)
{
    // The wallet is deleted (say, on another device) while its sheet is open.
    WalletLedger l;
    const QString id = l.add(QStringLiteral("INR"), QStringLiteral("Personal"));
    l.add(QStringLiteral("USD"), QStringLiteral("Travel"));
    WalletForm *form = l.form();
    form->startEdit(id);
    // The wallet is deleted after the edit starts. stored must still find it in storedWallets for
    // the checks below.
    ASSERT_TRUE(l.ledger.store->deleteWallet(id));
    form->setName(QStringLiteral("Renamed"));
    form->setColorIndex(6);
    form->setCurrency(QStringLiteral("EUR"));
    // save reports success, which closes the sheet, but the name, colour and currency edits are
    // not applied. The stored wallet keeps colour 0, the index it got as the first wallet.
    EXPECT_TRUE(form->save());
    const Wallet w = l.stored(id);
    EXPECT_EQ(w.name, QStringLiteral("Personal"));
    EXPECT_EQ(w.currency, QStringLiteral("INR"));
    EXPECT_EQ(w.color, 0);
}

TEST(WalletForm, DeleteNeedsAnotherWalletAndNamesWhatGoes)
{
    WalletLedger l;
    const QString home = l.add(QStringLiteral("INR"), QStringLiteral("Home"));
    WalletForm *form = l.form();
    form->startEdit(home);
    // The only wallet can never be deleted, and remove refuses it.
    EXPECT_FALSE(form->canDelete());
    EXPECT_FALSE(form->remove());
    EXPECT_EQ(l.ledger.store->wallets().size(), 1);

    const QString travel = l.add(QStringLiteral("USD"), QStringLiteral("Travel"));
    // canDelete rechecks the ledger, so adding a second wallet enables it without restarting the
    // form.
    EXPECT_TRUE(form->canDelete()); // follows the ledger while open
    const struct
    {
        int transactions;
        QString text;
    } cases[] = {
        {0, QStringLiteral("This wallet is empty.")},
        {1, QStringLiteral("This also deletes its 1 transaction and budgets. It cannot be undone.")},
        {3, QStringLiteral("This also deletes its 3 transactions and budgets. It cannot be undone.")},
    };
    int spent = 0;
    for (const auto &c : cases) {
        // spent carries across cases, so each case adds only the difference: 0, then 1, then 2
        // more, for 3 in all.
        while (spent < c.transactions) {
            l.spend(travel, 500, QStringLiteral("USD"));
            ++spent;
        }
        form->startEdit(travel);
        form->setName(QStringLiteral("Trips")); // typed, not saved
        // The title uses the saved name, not the unsaved "Trips" typed into the field.
        EXPECT_EQ(form->deleteTitle(), QStringLiteral("Delete “Travel”?"));
        EXPECT_EQ(form->deleteText(), c.text);
    }
    // Removing Travel hands the active wallet back to Home and removes its transactions.
    EXPECT_TRUE(form->remove());
    ASSERT_EQ(l.ledger.store->wallets().size(), 1);
    EXPECT_EQ(l.ledger.store->activeWalletId(), home);
    EXPECT_EQ(l.ledger.store->transactionCountFor(travel), 0);
}

TEST(WalletsModel, RowsFollowTheLedgerAndActivateSwitches)
{
    WalletLedger l;
    WalletsModel model;
    // The tester checks the model's signals and structure as rows change, reporting problems as
    // warnings.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    model.setStore(l.ledger.store.get());
    EXPECT_FALSE(model.hasActive());

    const QString home = l.add(QStringLiteral("INR"), QStringLiteral("Home"));
    l.spend(home, 100);
    l.spend(home, 200);
    const QString travel = l.add(QStringLiteral("JPY"), QStringLiteral("Travel"));
    // Adding wallets to the store updates the model's rows without any call to the model.
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.index(0).data(WalletsModel::LineRole).toString(), QStringLiteral("INR · 2 transactions"));
    EXPECT_EQ(model.index(1).data(WalletsModel::SymbolRole).toString(), QStringLiteral("¥"));
    // The second wallet takes palette slot 1 and, being the newest, becomes active.
    EXPECT_EQ(model.index(1).data(WalletsModel::ColorRole).value<QColor>(), WalletPalette::color(1));
    EXPECT_TRUE(model.index(1).data(WalletsModel::ActiveRole).toBool()); // a new wallet becomes active
    EXPECT_EQ(model.activeName(), QStringLiteral("Travel"));

    model.activate(home);
    EXPECT_EQ(l.ledger.store->activeWalletId(), home);
    EXPECT_TRUE(model.index(0).data(WalletsModel::ActiveRole).toBool());
    EXPECT_EQ(model.activeCurrency(), QStringLiteral("INR"));
    EXPECT_EQ(model.activeSymbol(), QStringLiteral("₹"));

    // An unknown id leaves the active wallet unchanged.
    model.activate(QStringLiteral("no-such-wallet"));
    EXPECT_EQ(l.ledger.store->activeWalletId(), home);
    EXPECT_EQ(travel, model.index(1).data(WalletsModel::WalletIdRole).toString());
}
