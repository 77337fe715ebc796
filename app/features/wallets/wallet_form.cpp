// SPDX-License-Identifier: GPL-3.0-or-later
#include "wallet_form.h"

#include "context/ledger_link.h"
#include "finance/finance_store.h"
#include "money/currencies.h"
#include "records/record_limits.h"
#include "wallet_palette.h"
#include "wallet_rules.h"

#include <QVariantMap>

WalletForm::WalletForm(QObject *parent) : QObject(parent) {}

void WalletForm::componentComplete()
{
    // This runs after QML has set the form's properties. When no store is found the form stays
    // without one, and save then returns false.
    if (FinanceStore *store = LedgerLink::of(this))
        setStore(store);
}

void WalletForm::setStore(FinanceStore *store)
{
    // Each ledger change re-emits ledgerChanged, so canDelete and the delete texts are read again.
    LedgerLink::follow(m_store, store, this, [this] { Q_EMIT ledgerChanged(); });
}

void WalletForm::start(const QString &walletId, const QString &name, const QString &currency, int color)
{
    // The original currency and name are kept apart from the edited ones: showRate compares
    // against the first, deleteTitle uses the second.
    m_walletId = walletId;
    m_originalCurrency = currency;
    m_originalName = name;
    m_name = name;
    m_currency = currency;
    // The rate starts at "1", which parseRate accepts, so a currency change saved without touching
    // the field keeps the amounts as they are.
    m_rateText = QStringLiteral("1");
    m_color = color;
    // Errors stay hidden again until the next save attempt.
    m_tried = false;
    // Every property signal fires because start replaces all of the form's state at once.
    Q_EMIT started();
    Q_EMIT nameChanged();
    Q_EMIT currencyChanged();
    Q_EMIT rateChanged();
    Q_EMIT colorIndexChanged();
    Q_EMIT ledgerChanged();
}

void WalletForm::startNew()
{
    // Without a store the list is empty, so the first catalogue currency is proposed and the
    // colour is the one for zero wallets.
    const QList<Wallet> wallets = m_store ? m_store->wallets() : QList<Wallet>{};
    start({}, {}, WalletRules::proposedCurrency(wallets), RecordLimits::nextWalletColour(wallets.size()));
}

void WalletForm::startEdit(const QString &walletId)
{
    const QList<Wallet> wallets = m_store ? m_store->wallets() : QList<Wallet>{};
    const auto it = std::find_if(wallets.cbegin(), wallets.cend(), [&](const Wallet &w) { return w.id == walletId; });
    if (it == wallets.cend()) {
        // Gone meanwhile (deleted on another device): offer a new wallet rather than a blank edit.
        startNew();
        return;
    }
    // The stored colour goes through WalletPalette::slot, so an index outside the palette lands on
    // a valid slot.
    start(it->id, it->name, it->currency, WalletPalette::slot(it->color));
}

QString WalletForm::title() const
{
    return editing() ? QStringLiteral("Edit wallet") : QStringLiteral("New wallet");
}

QString WalletForm::submitLabel() const
{
    return editing() ? QStringLiteral("Save") : QStringLiteral("Create wallet");
}

void WalletForm::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    Q_EMIT nameChanged();
}

bool WalletForm::nameValid() const
{
    return !m_name.trimmed().isEmpty();
}

QString WalletForm::nameError() const
{
    return m_tried && !nameValid() ? WalletRules::kNameRequired : QString();
}

QVariantList WalletForm::currencyChoices()
{
    QVariantList out;
    for (const CurrencyInfo &c : Currencies::all())
        out.append(QVariantMap{{QStringLiteral("code"), c.code},
                               {QStringLiteral("label"), WalletRules::currencyChoiceLabel(c.code)}});
    return out;
}

void WalletForm::setCurrency(const QString &code)
{
    // Unsupported codes are ignored without notice, leaving the current currency in place.
    if (code == m_currency || !Currencies::isSupported(code))
        return;
    m_currency = code;
    Q_EMIT currencyChanged();
    // rateChanged fires too, because rateError depends on showRate, which depends on the currency.
    Q_EMIT rateChanged();
}

int WalletForm::currencyIndex() const
{
    const QList<CurrencyInfo> &all = Currencies::all();
    // Returns the position in Currencies::all(), or -1 when the current code is not in the
    // catalogue.
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (all.at(i).code == m_currency)
            return int(i);
    }
    return -1;
}

void WalletForm::setCurrencyIndex(int index)
{
    const QList<CurrencyInfo> &all = Currencies::all();
    // Out-of-range indexes, -1 included, are ignored.
    if (index >= 0 && index < all.size())
        setCurrency(all.at(index).code);
}

bool WalletForm::showRate() const
{
    // A new wallet has no amounts to restate, so the rate appears only when editing and the
    // currency differs from the stored one.
    return editing() && m_currency != m_originalCurrency;
}

QString WalletForm::rateLabel() const
{
    return showRate() ? WalletRules::rateLabel(m_originalCurrency, m_currency) : QString();
}

QString WalletForm::rateHelper() const
{
    return showRate() ? WalletRules::rateHelper(m_currency) : QString();
}

void WalletForm::setRateText(const QString &text)
{
    if (text == m_rateText)
        return;
    m_rateText = text;
    Q_EMIT rateChanged();
}

QString WalletForm::rateError() const
{
    return m_tried && showRate() && !WalletRules::parseRate(m_rateText) ? WalletRules::kRateInvalid : QString();
}

void WalletForm::setColorIndex(int index)
{
    // The index is wrapped before the comparison, so one that lands on the current slot emits
    // nothing.
    const int slot = WalletPalette::slot(index);
    if (slot == m_color)
        return;
    m_color = slot;
    Q_EMIT colorIndexChanged();
}

bool WalletForm::canDelete() const
{
    // The last wallet left can never be deleted, and a form without a store never offers deletion.
    return editing() && m_store && m_store->wallets().size() > 1;
}

QString WalletForm::deleteTitle() const
{
    // The wallet as it is stored, not a rename typed but not yet saved.
    return WalletRules::deleteTitle(m_originalName);
}

QString WalletForm::deleteText() const
{
    // A new wallet or a missing store passes 0, which reads as "This wallet is empty."
    return WalletRules::deleteText(m_store && editing() ? m_store->transactionCountFor(m_walletId) : 0);
}

bool WalletForm::save()
{
    // Marking the attempt and emitting both signals makes nameError and rateError appear on this
    // same call.
    m_tried = true;
    Q_EMIT nameChanged();
    Q_EMIT rateChanged();
    // When no rate is shown, 1.0 stands in, so the check below passes and the value is not used.
    const std::optional<double> rate = showRate() ? WalletRules::parseRate(m_rateText) : std::optional<double>(1.0);
    if (!nameValid() || !rate || !m_store)
        return false;
    if (!editing()) {
        // The result of addWallet is not looked at; the sheet closes.
        m_store->addWallet(m_currency, m_name, m_color);
        return true;
    }
    // The currency goes first: when the store refuses it, the name and colour stay as they
    // were too, so a refusal leaves the wallet exactly as it was.
    if (showRate() && !m_store->changeWalletCurrency(m_walletId, m_currency, *rate))
        return true;
    // Name and colour are written only after the currency step, or when the currency did not
    // change.
    m_store->updateWallet(m_walletId, m_color, m_name);
    return true;
}

bool WalletForm::remove()
{
    // deleteWallet runs only with a store and a stored wallet; otherwise false.
    return m_store && editing() && m_store->deleteWallet(m_walletId);
}
