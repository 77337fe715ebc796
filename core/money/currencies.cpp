// SPDX-License-Identifier: GPL-3.0-or-later
#include "money/currencies.h"

// Carries the rejected code, while the what() text stays fixed.
UnsupportedCurrency::UnsupportedCurrency(QString code)
    : std::invalid_argument("Unsupported currency"), m_code(std::move(code))
{
}

const QList<CurrencyInfo> &Currencies::all()
{
    // A function-local static is built once on the first call, so the references handed out by
    // info() and _find() stay valid for the rest of the program.
    static const QList<CurrencyInfo> catalogue = {
        {QStringLiteral("INR"), QStringLiteral("\u20B9"), 2, QStringLiteral("en_IN")},
        {QStringLiteral("USD"), QStringLiteral("$"), 2, QStringLiteral("en_US")},
        {QStringLiteral("EUR"), QStringLiteral("\u20AC"), 2, QStringLiteral("en_US")},
        {QStringLiteral("GBP"), QStringLiteral("\u00A3"), 2, QStringLiteral("en_US")},
        {QStringLiteral("JPY"), QStringLiteral("\u00A5"), 0, QStringLiteral("en_US")},
    };
    return catalogue;
}

// A linear scan with an exact, case-sensitive comparison, so "inr" is not found.
const CurrencyInfo *Currencies::_find(QAnyStringView code)
{
    for (const CurrencyInfo &entry : all()) {
        if (entry.code == code)
            return &entry;
    }
    return nullptr;
}

// Throws UnsupportedCurrency for a code outside the catalogue instead of returning null;
// isSupported lets callers check first.
const CurrencyInfo &Currencies::info(QAnyStringView code)
{
    if (const CurrencyInfo *entry = _find(code))
        return *entry;
    throw UnsupportedCurrency(code.toString());
}

bool Currencies::isSupported(QAnyStringView code)
{
    return _find(code) != nullptr;
}
