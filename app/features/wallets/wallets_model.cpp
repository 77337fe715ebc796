// SPDX-License-Identifier: GPL-3.0-or-later
#include "wallets_model.h"

#include "context/ledger_link.h"
#include "finance/finance_store.h"
#include "money/currencies.h"
#include "wallet_palette.h"
#include "wallet_rules.h"

WalletsModel::WalletsModel(QObject *parent) : QAbstractListModel(parent) {}

void WalletsModel::componentComplete()
{
    if (FinanceStore *store = LedgerLink::of(this))
        setStore(store);
}

void WalletsModel::setStore(FinanceStore *store)
{
    // Every ledger change rebuilds the whole list.
    LedgerLink::follow(m_store, store, this, [this] { rebuild(); });
}

void WalletsModel::rebuild()
{
    // The whole rebuild sits inside one model reset. m_active starts at -1, so with no store, or
    // no row matching the active id, nothing is active.
    beginResetModel();
    m_rows.clear();
    m_active = -1;
    if (m_store) {
        const QString activeId = m_store->activeWalletId();
        for (const Wallet &w : m_store->wallets()) {
            // A record from another device may carry a code this build does not know; it
            // still gets a row rather than taking the whole list down.
            const QString symbol = Currencies::isSupported(w.currency) ? Currencies::info(w.currency).symbol : w.currency;
            const bool active = w.id == activeId;
            // The index is taken before the append, so it is the position of the row added next.
            if (active)
                m_active = int(m_rows.size());
            // Each rebuild asks the store for a transaction count per wallet to build the summary
            // line.
            m_rows.append({w.id, w.name, w.currency, symbol, w.color,
                           WalletRules::walletLine(w.currency, m_store->transactionCountFor(w.id)), active});
        }
    }
    endResetModel();
    // rebuilt fires after endResetModel, so count and the active* properties read the new rows.
    Q_EMIT rebuilt();
}

int WalletsModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent index has no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant WalletsModel::data(const QModelIndex &index, int role) const
{
    // Invalid or past-the-end indexes give an empty QVariant.
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row &r = m_rows.at(index.row());
    switch (role) {
    case WalletIdRole:
        return r.id;
    case NameRole:
        return r.name;
    case CurrencyRole:
        return r.currency;
    case SymbolRole:
        return r.symbol;
    case ColorRole:
        // Rows keep the colour index; the palette turns it into colours only when the data is
        // read.
        return WalletPalette::color(r.color);
    case DeepColorRole:
        return WalletPalette::deep(r.color);
    case LineRole:
        return r.line;
    case ActiveRole:
        return r.active;
    default:
        return {};
    }
}

QHash<int, QByteArray> WalletsModel::roleNames() const
{
    // ColorRole is exposed to QML as "walletColor", not "color".
    return {
        {WalletIdRole, "walletId"}, {NameRole, "name"},     {CurrencyRole, "currency"},
        {SymbolRole, "symbol"},     {ColorRole, "walletColor"}, {DeepColorRole, "deepColor"},
        {LineRole, "line"},         {ActiveRole, "active"},
    };
}

const WalletsModel::Row *WalletsModel::activeRow() const
{
    // Null when no row matched the active id in the last rebuild.
    return m_active >= 0 ? &m_rows.at(m_active) : nullptr;
}

QString WalletsModel::activeName() const
{
    const Row *r = activeRow();
    return r ? r->name : QString();
}

QString WalletsModel::activeCurrency() const
{
    const Row *r = activeRow();
    return r ? r->currency : QString();
}

QString WalletsModel::activeSymbol() const
{
    const Row *r = activeRow();
    return r ? r->symbol : QString();
}

QColor WalletsModel::activeColor() const
{
    const Row *r = activeRow();
    // With no active wallet, the colour of palette index 0 is used.
    return WalletPalette::color(r ? r->color : 0);
}

void WalletsModel::activate(const QString &walletId)
{
    // No rows change here; they change only when rebuild runs on a ledger change.
    if (m_store)
        m_store->setActiveWallet(walletId);
}
