// SPDX-License-Identifier: GPL-3.0-or-later
#include "report_card_model.h"

#include "context/ledger_link.h"
#include "finance/finance_store.h"
#include "time/clock.h"

ReportCardModel::ReportCardModel(QObject *parent) : QObject(parent) {}

// classBegin set m_building so that property setup triggers no rebuild; clearing it here comes
// first, before the store is attached or rebuild runs for the first time.
void ReportCardModel::componentComplete()
{
    m_building = false;
    FinanceStore *store = LedgerLink::of(this);
    if (store)
        setStore(store);
    else
        rebuild();
}

void ReportCardModel::setStore(FinanceStore *store)
{
    LedgerLink::follow(m_store, store, this, [this] { rebuild(); });
}

void ReportCardModel::setPeriod(const PeriodSelection &period)
{
    // Assigning the same period again skips periodWillChange, the signal and the rebuild.
    if (m_period == period)
        return;
    periodWillChange();
    m_period = period;
    Q_EMIT periodChanged();
    rebuild();
}

void ReportCardModel::rebuild()
{
    if (m_building)
        return;
    if (!m_store || !m_store->hasWallet()) {
        clear();
        return;
    }
    // The currency is refreshed before build, so build reads the ledger's current base currency.
    assign(m_currency, m_store->baseCurrency(), this, &ReportCardModel::currencyChanged);
    build(m_store->clock().now().toLocal(), m_store->transactions());
}
