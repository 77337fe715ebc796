// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/transaction_type.h"
#include "sms/sms_parser.h"

#include <gtest/gtest.h>

#include <ostream>

// Lets googletest print a ParsedSms in failure messages; optional fields that are empty show as
// "-".
void PrintTo(const ParsedSms &p, std::ostream *os)
{
    *os << "{raw=\"" << p.raw.toStdString() << "\" amountMinor=" << p.amountMinor
        << " currency=" << p.currency.value_or(QStringLiteral("-")).toStdString()
        << " type=" << (p.type ? TransactionTypes::jsonText(*p.type).toStdString() : std::string("-"))
        << " merchant=\"" << p.merchant.toStdString() << "\" categoryId=" << p.categoryId.toStdString()
        << " date=" << (p.date ? p.date->toString(Qt::ISODate).toStdString() : std::string("-")) << '}';
}

namespace {

// Expected currency when the message carries no currency marker.
const std::optional<QString> kNoCurrency;

// Records a failure but still returns a default ParsedSms, so the remaining rows of a loop are
// checked.
ParsedSms parsedOrFail(const QString &message)
{
    const auto parsed = SmsParser::parse(message);
    EXPECT_TRUE(parsed.has_value()) << message.toStdString();
    return parsed.value_or(ParsedSms{});
}

TEST(SmsParser, ReadsEveryFieldOfABankMessage)
{
    const QString message = QStringLiteral("  Avl Bal Rs 900. Rs 250 debited at CAFE MOCHA\n on 03-04-24 \n");
    // The raw text is trimmed at both ends but keeps its inner newline. Rs 250 is 25000 minor
    // units, and the Rs 900 balance before it is skipped. The merchant is title-cased, and
    // 03-04-24 is read day first as 3 April 2024.
    const ParsedSms expected{QStringLiteral("Avl Bal Rs 900. Rs 250 debited at CAFE MOCHA\n on 03-04-24"),
                             25000,
                             QStringLiteral("INR"),
                             TransactionType::expense,
                             QStringLiteral("Cafe Mocha"),
                             QStringLiteral("food"),
                             QDate(2024, 4, 3)};
    EXPECT_EQ(SmsParser::parse(message), expected);
}

TEST(SmsParser, SplitsMessagesAtBlankLines)
{
    // Blocks here: Alpha alone; Beta with Gamma, since no blank line sits between them; the OTP
    // text, which is dropped; Rs 40 credited; Rs 50 together with Rs 60. Each block reports only
    // its first amount.
    const QString text = QStringLiteral(
        "Rs 10 debited at Alpha\n   \t\nRs 20 debited at Beta\nRs 30 debited at Gamma\n\n\n\n"
        "Your OTP is 123456\n\nRs 40 credited\n\u00A0\nRs 50 spent\n\u0085\nRs 60 spent\n\n  ");
    const QList<ParsedSms> all = SmsParser::parseAll(text);
    QList<qint64> amounts;
    for (const ParsedSms &p : all)
        amounts.append(p.amountMinor);
    // A line of spaces separates; a single line break does not; ECMAScript white space
    // includes U+00A0 but not U+0085.
    EXPECT_EQ(amounts, (QList<qint64>{1000, 2000, 4000, 5000}));
    ASSERT_EQ(all.size(), 4);
    EXPECT_EQ(all.at(1).raw, QStringLiteral("Rs 20 debited at Beta\nRs 30 debited at Gamma"));
    EXPECT_EQ(all.at(3).raw, QStringLiteral("Rs 50 spent\n\u0085\nRs 60 spent"));
    // Blank lines alone give no messages.
    EXPECT_TRUE(SmsParser::parseAll(QStringLiteral(" \n\n \n")).isEmpty());
}

TEST(SmsParser, LeavesOutTextsThatAreNotTransactions)
{
    // A mention of an OTP or a verification code alone gets the text left out, yet the OTP row
    // with a debit parses. Failures, declines, offers, rewards, card payments received, zero
    // amounts and balance-only texts are left out, while a refund for a failed order is kept.
    const struct
    {
        const char *message;
        bool parsed;
    } cases[] = {
        {"Your OTP for login is 482913. Do not share it.", false},
        {"482913 is your one-time password for Rs 500", false},
        {"Use verification code 1234 to pay Rs 99", false},
        {"OTP 1234 used. Rs 500 debited from A/c XX12", true},
        {"Payment of Rs 500 failed due to a technical error", false},
        {"Rs 500 could not be processed at Amazon", false},
        {"Txn of Rs 500 declined: insufficient funds", false},
        {"Refund of Rs 500 for your failed order credited", true},
        {"Get 20% cashback! Use code SAVE20 on orders above Rs 500", false},
        {"You are pre-approved for a loan of Rs 5,00,000", false},
        {"Congratulations! Rs 500 credited as reward", false},
        {"Payment of Rs 5,000 received towards your credit card. Thank you", false},
        {"Thank you for your payment of Rs 5000", false},
        {"Payment of INR 1200 has been received on your card", false},
        {"Your account was debited", false},
        {"Rs 0.00 debited at Alpha", false},
        {"Avl Bal Rs 900", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SmsParser::parse(QString::fromUtf8(c.message)).has_value(), c.parsed) << c.message;
}

TEST(SmsParser, ReadsAmountsAndCurrencies)
{
    // JPY has no minor digits, so 120.5 rounds to 121. Indian grouping (1,25,000.50) and grouping
    // by threes (125,000.50) both read. A currency code may come before or after the amount, even
    // glued to it as in 250inr.
    const struct
    {
        const char *message;
        qint64 amountMinor;
        std::optional<QString> currency;
    } cases[] = {
        {"USD 12.5 spent at Store", 1250, QStringLiteral("USD")},
        {"JPY 120 charged at Store", 120, QStringLiteral("JPY")},
        {"JPY 120.5 charged at Store", 121, QStringLiteral("JPY")},
        {"Rs.1,25,000.50 credited to your account", 12500050, QStringLiteral("INR")},
        {"INR 125,000.50 credited", 12500050, QStringLiteral("INR")},
        {"\u20B9 99 paid to Alpha", 9900, QStringLiteral("INR")},
        {"You spent 45.10 EUR at Kiosk", 4510, QStringLiteral("EUR")},
        {"Card used for \u00A330 at Shop", 3000, QStringLiteral("GBP")},
        {"US$ 7 charged", 700, QStringLiteral("USD")},
        {"250inr debited", 25000, QStringLiteral("INR")},
        // No currency marker: the bare amount after a debit or credit word, in hundredths.
        {"Your a/c debited by 450.00 on 01-02-24", 45000, kNoCurrency},
        {"A/c credited with 1,500 today", 150000, kNoCurrency},
        // Balances and limits within 18 other characters are skipped.
        {"Avl Bal Rs 900. Rs 250 debited", 25000, QStringLiteral("INR")},
        {"Available limit: INR 50,000; INR 200 spent", 20000, QStringLiteral("INR")},
        {"Total due is Rs 4,000. Rs 100 paid", 10000, QStringLiteral("INR")},
        {"Balance is low after this one: Rs 75 debited", 7500, QStringLiteral("INR")},
        // A number glued to letters before it is not an amount; a marker inside a word is not a marker.
        {"Ref A100 INR; 20 USD debited", 2000, QStringLiteral("USD")},
        {"Paid 15 rsvp fee; debited by 3", 300, kNoCurrency},
        // Too large for 64-bit minor units: that candidate is skipped.
        {"Rs 99999999999999999999 debited, Rs 12 debited", 1200, QStringLiteral("INR")},
    };
    for (const auto &c : cases) {
        // Parsing must succeed for every row before its amount and currency are compared.
        const ParsedSms p = parsedOrFail(QString::fromUtf8(c.message));
        EXPECT_EQ(p.amountMinor, c.amountMinor) << c.message;
        EXPECT_EQ(p.currency, c.currency) << c.message;
    }
}

TEST(SmsParser, FindsTheMerchant)
{
    const struct
    {
        const char *message;
        const char *merchant;
    } cases[] = {
        {"Rs 250 debited at CAFE MOCHA on 03-04-24", "Cafe Mocha"},
        {"Rs 250 paid to McDonald's India via UPI", "McDonald's India"},
        {"Rs 99 sent to VPA blue.leaf@okaxis", "blue"},
        {"INR 5 spent at STARBUCKS COFFEE HOUSE BANGALORE.", "Starbucks Coffee House Bangalore"},
        {"INR 5 spent at ONE TWO THREE FOUR FIVE", ""},
        // Names starting like "your", "a/c", "ac", "account", "card" or "xx" are taken for the user's own.
        {"Rs 900 received from Acme Payroll Ltd", ""},
        // The user's own account is not the other party; the fallbacks are tried.
        {"Rs 500 transferred to your A/c XX1234; RAVI KUMAR credited", "Ravi Kumar"},
        {"Rs 500 debited from A/c XX1234. Info: UPI/412345678/SHOP NO 5. Bal Rs 10", "Shop No 5"},
        {"Rs 75 debited on 12:30:45 BLUE LEAF Avl Bal Rs 10", "Blue Leaf"},
        {"Rs 7,500 credited by NEFT-ACME SOLUTIONS. Avl Bal Rs 1", "Acme Solutions"},
        {"Rs 20 debited. Info: Metro card top", "Metro card top"},
        {"Rs 20 debited from card XX12", ""},
        {"Rs 20 debited to wallet", ""},
        {"Rs 20 paid at 7-ELEVEN", ""},
        {"Rs 20 paid at D-MART", "D-mart"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(parsedOrFail(QString::fromUtf8(c.message)).merchant, QString::fromUtf8(c.merchant)) << c.message;

    // A 70-character name is cut to 60 characters and then title-cased, hence one Q followed by 59
    // q.
    const QString longName = QStringLiteral("Rs 5 paid at ") + QString(70, u'Q') + QStringLiteral(" on 01-01-24");
    EXPECT_EQ(parsedOrFail(longName).merchant, u'Q' + QString(59, u'q'));
}

TEST(SmsParser, ChoosesTheTypeAndCategory)
{
    // A text with both debit and credit words is an expense, and one with neither gives no type
    // while a category can still be found. The rows fix which keywords apply: gas inside Gastro
    // does not give utilities, and rent inside parenting does not give housing.
    const struct
    {
        const char *message;
        std::optional<TransactionType> type;
        const char *categoryId;
    } cases[] = {
        {"Refund of Rs 500 from amazon credited to your a/c", TransactionType::refund, "online_shopping"},
        {"Rs 500 debited and Rs 500 credited", TransactionType::expense, "other"},
        {"Rs 50,000 credited: SALARY for March", TransactionType::income, "salary"},
        {"Rs 320 credited as interest on your deposit", TransactionType::income, "interest"},
        {"Rs 12 credited, int. pd on savings", TransactionType::income, "interest"},
        {"Rs 5,000 credited on redemption of units", TransactionType::income, "investments"},
        {"Rs 5,000 credited from your FD", TransactionType::income, "investments"},
        {"Rs 300 credited", TransactionType::income, "other"},
        {"Rs 300 at Swiggy Instamart", std::nullopt, "food"},
        {"Rs 300 spent at STEAM", TransactionType::expense, "games"},
        {"Rs 300 spent at steamboat diner", TransactionType::expense, "entertainment"},
        {"Rs 300 spent at Smart Shoes", TransactionType::expense, "groceries"},
        {"Rs 300 spent at Gastro Pub", TransactionType::expense, "other"},
        {"Rs 300 spent on gas refill", TransactionType::expense, "utilities"},
        {"Rs 300 Dr for the chai point order", TransactionType::expense, "snacks"},
        {"Rs 3000 emi of your home loan", TransactionType::expense, "loans"},
        {"Rs 3000 for the month's rent", std::nullopt, "housing"},
        {"Rs 3000 for parenting class", std::nullopt, "other"},
    };
    for (const auto &c : cases) {
        const ParsedSms p = parsedOrFail(QString::fromUtf8(c.message));
        EXPECT_EQ(p.type, c.type) << c.message;
        EXPECT_EQ(p.categoryId, QString::fromUtf8(c.categoryId)) << c.message;
    }
}

TEST(SmsParser, ReadsDatesAndRefusesImpossibleOnes)
{
    // ISO dates, day-first numeric dates with -, / or . and two- or four-digit years, and day plus
    // month name all read. An impossible date gives none rather than rolling over, an unknown
    // month name gives none, and a three-digit year is taken as written.
    const struct
    {
        const char *message;
        std::optional<QDate> date;
    } cases[] = {
        {"Rs 5 spent on 2024-03-12", QDate(2024, 3, 12)},
        {"Rs 5 spent on 12/03/2024", QDate(2024, 3, 12)},
        {"Rs 5 spent on 12.3.24", QDate(2024, 3, 12)},
        {"Rs 5 spent on 12 Mar 24", QDate(2024, 3, 12)},
        {"Rs 5 spent on 12-March-24", QDate(2024, 3, 12)},
        {"Rs 5 spent on 12 MAR, 2024", QDate(2024, 3, 12)},
        {"Rs 5 spent on 31-02-24", std::nullopt},
        {"Rs 5 spent on 2024-02-30", std::nullopt},
        // The first form that matches decides, even when its date is impossible.
        {"Rs 5 spent on 05-13-24, posted 12 Mar 24", std::nullopt},
        {"Rs 5 spent on 12 Foo 24", std::nullopt},
        {"Rs 5 spent on 12 Mar 123", QDate(123, 3, 12)},
        {"Rs 5 spent today", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(parsedOrFail(QString::fromUtf8(c.message)).date, c.date) << c.message;
}

// The rules are ECMAScript patterns: PCRE2 must not widen \d, \b or case folding to
// Unicode, while \s still takes Unicode spaces.
TEST(SmsParser, KeepsTheMeaningOfThePatterns)
{
    EXPECT_FALSE(SmsParser::parse(QStringLiteral("R\u017F 250 debited")).has_value()); // long s is not s
    EXPECT_EQ(parsedOrFail(QStringLiteral("Rs 250 debited at \u212AIOSK; OK")).merchant, QString()); // Kelvin sign
    EXPECT_FALSE(SmsParser::parse(QStringLiteral("Rs \u0662\u0665\u0660 debited")).has_value()); // Arabic-Indic digits
    EXPECT_FALSE(SmsParser::parse(QStringLiteral("Code \u00E9otp 4821, Rs 5")).has_value()); // é is no word character
    // Figure space, ideographic space, no-break space and narrow no-break space all separate words
    // here.
    const ParsedSms spaced = parsedOrFail(QStringLiteral("Rs\u2007250\u3000debited at\u00A0BLUE LEAF\u202Fon 2024-01-02"));
    EXPECT_EQ(spaced.amountMinor, 25000);
    EXPECT_EQ(spaced.merchant, QStringLiteral("Blue Leaf"));
    EXPECT_EQ(spaced.date, QDate(2024, 1, 2));
}

TEST(SmsParser, SurvivesPathologicalInput)
{
    // Each must simply return; the patterns have no nested unbounded repeats.
    const QString digits(1 << 20, u'7');
    // A million digits with no currency marker give nothing.
    EXPECT_TRUE(SmsParser::parseAll(digits).isEmpty());
    EXPECT_EQ(SmsParser::parseAll(QStringLiteral("Rs ") + digits + QStringLiteral(" debited")).size(), 0);
    EXPECT_EQ(SmsParser::parseAll(QStringLiteral("Rs").repeated(50'000)).size(), 0);
    EXPECT_EQ(SmsParser::parseAll(QStringLiteral("Bal Rs 1 ").repeated(20'000)).size(), 0);
    // With no blank line the 20000 lines form one message, and it yields one result.
    EXPECT_EQ(SmsParser::parseAll(QStringLiteral("Rs 5 debited at A\n").repeated(20'000)).size(), 1);
    // A merchant tail of 2^18 letters still yields one result.
    EXPECT_EQ(SmsParser::parseAll(QStringLiteral("Rs 5 debited at ") + QString(1 << 18, u'a')).size(), 1);
    EXPECT_EQ(SmsParser::parseAll(QStringLiteral("1,234").repeated(50'000) + QStringLiteral(" x")).size(), 0);
    EXPECT_EQ(SmsParser::parseAll(QStringLiteral("\n \n").repeated(50'000)).size(), 0);
    // 50000 repeats of info: before the amount still leave it readable.
    EXPECT_EQ(SmsParser::parseAll(QStringLiteral("info:").repeated(50'000) + QStringLiteral("Rs 5 paid")).size(), 1);
    // Lone surrogates do not stop the patterns from reading the rest.
    const ParsedSms broken = parsedOrFail(QString::fromUtf16(u"Rs 5 paid at Caf\xD800 Blue"));
    // The amount is read even with a lone surrogate in the merchant.
    EXPECT_EQ(broken.amountMinor, 500);
}

} // namespace
