// SPDX-License-Identifier: GPL-3.0-or-later
#include "wallet_rules.h"

#include "money/currencies.h"

#include <cmath>

namespace WalletRules {

QString proposedCurrency(const QList<Wallet> &wallets)
{
    // Currencies are tried in catalogue order; the first one no wallet carries wins, so an empty
    // wallet list gets the first catalogue currency.
    for (const CurrencyInfo &c : Currencies::all()) {
        const bool used = std::any_of(wallets.cbegin(), wallets.cend(),
                                      [&](const Wallet &w) { return w.currency == c.code; });
        if (!used)
            return c.code;
    }
    // USD is returned even when wallets already use it.
    return QStringLiteral("USD");
}

std::optional<double> parseRate(const QString &text)
{
    bool ok = false;
    // C-locale parsing: the rate field takes a decimal point whatever the system locale says.
    const double rate = QStringView(text).trimmed().toDouble(&ok);
    // Rejects text that does not parse, infinities and NaN, zero and negatives: " 0.5 " gives 0.5,
    // while "0" and "1,5" give none.
    if (!ok || !std::isfinite(rate) || rate <= 0)
        return std::nullopt;
    return rate;
}

QString currencyChoiceLabel(const QString &code)
{
    return Currencies::info(code).symbol + QStringLiteral("  ") + code;
}

QString walletLine(const QString &currency, int transactionCount)
{
    return QStringLiteral("%1 · %2 transactions").arg(currency).arg(transactionCount);
}

QString rateLabel(const QString &from, const QString &to)
{
    return QStringLiteral("Exchange rate: 1 %1 = ? %2").arg(from, to);
}

QString rateHelper(const QString &to)
{
    return QStringLiteral("Every transaction and budget in this wallet is restated in %1. Leave 1 to keep the "
                          "numbers as they are and only change the currency.")
        .arg(to);
}

QString deleteTitle(const QString &name)
{
    return QStringLiteral("Delete “%1”?").arg(name);
}

QString deleteText(int transactionCount)
{
    // Zero or negative counts read as empty. Otherwise the plural "s" is added unless the count is
    // 1: 3 gives "This also deletes its 3 transactions and budgets. It cannot be undone."
    if (transactionCount <= 0)
        return QStringLiteral("This wallet is empty.");
    return QStringLiteral("This also deletes its %1 transaction%2 and budgets. It cannot be undone.")
        .arg(transactionCount)
        .arg(transactionCount == 1 ? QString() : QStringLiteral("s"));
}

} // namespace WalletRules
