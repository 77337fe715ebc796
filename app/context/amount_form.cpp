// SPDX-License-Identifier: GPL-3.0-or-later
#include "amount_form.h"

#include "context/ledger_link.h"
#include "finance/finance_store.h"
#include "money/currencies.h"

// Holds the text and error of one typed amount and derives the symbol and decimals from the
// currency a subclass reports, with an unknown currency giving no symbol and no decimals.
// setAmountText always clears the error. resetAmount changes both without signals, and
// announceStart then emits started, amountTextChanged and errorChanged together, so QML rereads
// everything at once. The store comes from the app's ledger link once QML completes the component.
AmountForm::AmountForm(QObject *parent) : QObject(parent) {}

void AmountForm::componentComplete()
{
    setStore(LedgerLink::of(this));
}

void AmountForm::setStore(FinanceStore *store)
{
    m_store = store;
}

QString AmountForm::currencySymbol() const
{
    const QString code = currency();
    return Currencies::isSupported(code) ? Currencies::info(code).symbol : QString();
}

bool AmountForm::decimals() const
{
    const QString code = currency();
    return Currencies::isSupported(code) && Currencies::info(code).digits > 0;
}

void AmountForm::setAmountText(const QString &text)
{
    if (m_amountText == text)
        return;
    m_amountText = text;
    Q_EMIT amountTextChanged();
    setError({});
}

void AmountForm::setError(const QString &error)
{
    if (m_error == error)
        return;
    m_error = error;
    Q_EMIT errorChanged();
}

void AmountForm::resetAmount(const QString &text)
{
    m_amountText = text;
    m_error.clear();
}

void AmountForm::announceStart()
{
    Q_EMIT started();
    Q_EMIT amountTextChanged();
    Q_EMIT errorChanged();
}
