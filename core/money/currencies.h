// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "money/currency_info.h"

#include <QAnyStringView>
#include <QList>
#include <QString>

#include <stdexcept>

// Used when there is no active wallet and for the first wallet of an account.
inline const QString kDefaultCurrency = QStringLiteral("INR");

// Thrown when a currency code is not in the catalogue; every stored record carries a known
// code, so this signals a programming error or foreign data rather than user input.
class UnsupportedCurrency : public std::invalid_argument
{
public:
    explicit UnsupportedCurrency(QString code);

    // The name of the offending argument, as argument errors elsewhere report it.
    [[nodiscard]] static const char *argumentName() { return "code"; }
    // The code that was asked for.
    [[nodiscard]] const QString &code() const { return m_code; }

private:
    QString m_code;
};

// The fixed catalogue of currencies, in the order pickers list them.
class Currencies
{
public:
    Currencies() = delete;

    // Throws UnsupportedCurrency for a code outside the catalogue (codes are case-sensitive).
    [[nodiscard]] static const CurrencyInfo &info(QAnyStringView code);
    [[nodiscard]] static bool isSupported(QAnyStringView code);
    [[nodiscard]] static const QList<CurrencyInfo> &all();

private:
    [[nodiscard]] static const CurrencyInfo *_find(QAnyStringView code);
};
