// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/wallet.h"

#include <QList>
#include <QString>

#include <optional>

// The texts and choices of the wallet screens, kept apart from any view so they can be checked
// on their own.
namespace WalletRules {

// The first catalogue currency that no wallet uses yet, or USD when every one is taken.
[[nodiscard]] QString proposedCurrency(const QList<Wallet> &wallets);
// How many units of the new currency one unit of the old one is worth, or none unless the
// trimmed text is a finite number above 0.
[[nodiscard]] std::optional<double> parseRate(const QString &text);
// "₹  INR": the symbol, two blanks and the code.
[[nodiscard]] QString currencyChoiceLabel(const QString &code);
// "INR · 12 transactions"
[[nodiscard]] QString walletLine(const QString &currency, int transactionCount);
[[nodiscard]] QString rateLabel(const QString &from, const QString &to);
[[nodiscard]] QString rateHelper(const QString &to);
// Delete “Travel”?
[[nodiscard]] QString deleteTitle(const QString &name);
[[nodiscard]] QString deleteText(int transactionCount);

inline const QString kNameRequired = QStringLiteral("Give the wallet a name");
inline const QString kRateInvalid = QStringLiteral("Enter a rate above 0");

} // namespace WalletRules
