// SPDX-License-Identifier: GPL-3.0-or-later
#include "money/currencies.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Five entries in picker order, each with a code, symbol, decimal count and locale. JPY has no
// decimals, and EUR and GBP use en_US. info() returns the same entry by code.
TEST(Currencies, CatalogueHoldsTheFiveCurrenciesInPickerOrder)
{
    const QList<CurrencyInfo> expected = {
        {u"INR"_s, u"₹"_s, 2, u"en_IN"_s},
        {u"USD"_s, u"$"_s, 2, u"en_US"_s},
        {u"EUR"_s, u"€"_s, 2, u"en_US"_s},
        {u"GBP"_s, u"£"_s, 2, u"en_US"_s},
        {u"JPY"_s, u"¥"_s, 0, u"en_US"_s},
    };
    EXPECT_EQ(Currencies::all(), expected);
    for (const CurrencyInfo &entry : expected) {
        EXPECT_EQ(Currencies::info(entry.code), entry) << entry.code.toStdString();
        EXPECT_TRUE(Currencies::isSupported(entry.code));
    }
}

// The default code must itself be in the catalogue.
TEST(Currencies, DefaultCurrencyIsRupees)
{
    EXPECT_EQ(kDefaultCurrency, u"INR");
    EXPECT_TRUE(Currencies::isSupported(kDefaultCurrency));
}

// info() throws UnsupportedCurrency, which is a std::invalid_argument with what() "Unsupported
// currency" and argumentName "code", and it carries the rejected code. SCOPED_TRACE tags each
// failure with the code tried.
TEST(Currencies, UnknownCodeIsAnInvalidArgumentNamingCode)
{
    // Codes are exact: lower case, padding and near misses are not forgiven.
    for (const char *code : {"XYZ", "inr", " INR", "INR ", "", "RS", "US$"}) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(Currencies::isSupported(code));
        try {
            (void)Currencies::info(code);
            ADD_FAILURE() << "no exception";
        } catch (const UnsupportedCurrency &error) {
            const std::invalid_argument &base = error;
            EXPECT_STREQ(base.what(), "Unsupported currency");
            EXPECT_STREQ(UnsupportedCurrency::argumentName(), "code");
            EXPECT_EQ(error.code(), QString::fromUtf8(code));
        }
    }
}
