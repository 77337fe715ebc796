// SPDX-License-Identifier: GPL-3.0-or-later
#include "analytics/duplicate_finding.h"
#include "analytics/merchant_key.h"
#include "analytics/merchant_memory.h"
#include "analytics/refund_origin.h"
#include "analytics/smart_capture_reference.h"
#include "ledger_fixtures.h"
#include "scoped_time_zone.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using Fixtures::local;

// A food expense in wallet w1 with the given merchant text; tests vary merchant, amount, time and
// type to hit or miss each matching rule.
Transaction recorded(const QString &merchant, qint64 amountMinor, Instant at,
                     TransactionType type = TransactionType::expense, const QString &categoryId = QStringLiteral("food"))
{
    Transaction t = Fixtures::transaction(QStringLiteral("w1"), amountMinor, at, type, categoryId);
    t.merchant = merchant;
    return t;
}

// The key as the textual rules describe it, one regular expression per step.
QString keyByRegex(const QString &text)
{
    // Lower-casing comes first, so a character that lower-cases into a-z, such as the Kelvin sign,
    // survives the filter below.
    QString s = text.toLower();
    // Everything outside a-z, 0-9 and space becomes a space, accented and non-Latin letters
    // included, so Café becomes caf.
    s.replace(QRegularExpression(QStringLiteral("[^a-z0-9 ]")), QStringLiteral(" "));
    s.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    s = s.trimmed();
    // Removes a trailing run of all-digit words, each needing whitespace before it: a key of
    // digits alone such as 2231 keeps its first number, and store 12a 34 keeps 12a because it is
    // not all digits.
    s.replace(QRegularExpression(QStringLiteral("(\\s+\\d+)+$")), QString());
    return s;
}

TEST(MerchantKey, NormalisesMerchantTexts)
{
    const struct
    {
        QString text;
        QString key;
    } cases[] = {
        {QStringLiteral("Zepto 1234"), QStringLiteral("zepto")},
        {QStringLiteral("ZEPTO"), QStringLiteral("zepto")},
        {QStringLiteral("zepto."), QStringLiteral("zepto")},
        {QStringLiteral("Café Coffee Day #204"), QStringLiteral("caf coffee day")},
        {QStringLiteral("big bazaar 2231 7"), QStringLiteral("big bazaar")},
        {QStringLiteral("Music Plus 4521"), QStringLiteral("music plus")},
        {QStringLiteral("2231"), QStringLiteral("2231")},
        {QStringLiteral("  2231  7 "), QStringLiteral("2231")},
        {QStringLiteral("store 12a 34"), QStringLiteral("store 12a")},
        {QStringLiteral("\tAmazon\u00A0 Pay\nIndia  "), QStringLiteral("amazon pay india")},
        {QString(), QString()},
        {QStringLiteral(" #*! "), QString()},
        {QStringLiteral("\u212Aindle"), QStringLiteral("kindle")}, // the Kelvin sign lower-cases to k
        {QString::fromUtf16(u"Shop\xD800 42"), QStringLiteral("shop")}, // a lone surrogate is only a separator
    };
    // Each text is keyed twice; the second call, labelled as coming from the cache, must give the
    // same key.
    for (const auto &c : cases) {
        EXPECT_EQ(merchantKey(c.text), c.key) << c.text.toStdString();
        EXPECT_EQ(merchantKey(c.text), c.key) << "from the cache: " << c.text.toStdString();
    }
}

TEST(MerchantKey, LoopAgreesWithTheRegularExpressions)
{
    const QString inputs[] = {
        QStringLiteral("Zepto 1234"),
        QStringLiteral("big bazaar 2231 7"),
        QStringLiteral("1 2 3"),
        QStringLiteral("  12   34  "),
        QStringLiteral("a1 22 b 33 44"),
        QStringLiteral("7-Eleven 0042"),
        QStringLiteral("İstanbul Kebap"),
        QStringLiteral("STRASSE ß 9"),
        QStringLiteral("Ｚｅｐｔｏ １２３"),
        QStringLiteral("Swiggy 🍔 42"),
        QStringLiteral("\u212A\u212B 5"),
        QStringLiteral("Ⅻ Café\u0301 77 x"),
        QStringLiteral("tab\there\r\nnew line 5\v6"),
        QStringLiteral("under_score-dash.dot/slash 8"),
        QStringLiteral("ΣΊΣΥΦΟΣ 12"),
        QStringLiteral("9"),
        QStringLiteral(" . "),
        QStringLiteral("0000 0000 abc 0000"),
    };
    // The inputs mix Unicode letters, digits, marks, emoji and whitespace that toLower and the a-z
    // filter treat differently, so any drift between merchantKey and the regular-expression steps
    // shows as a mismatch.
    for (const QString &text : inputs)
        EXPECT_EQ(merchantKey(text), keyByRegex(text)) << text.toStdString();
}

TEST(MerchantKey, KeysMatchWhenEqualOrContainedAndEmptyNeverConstrains)
{
    const struct
    {
        const char16_t *a;
        const char16_t *b;
        bool match;
    } cases[] = {
        {u"zepto", u"zepto", true},
        {u"amazon", u"amazon pay", true},
        {u"amazon pay", u"amazon", true},
        {u"amazon", u"flipkart", false},
        {u"", u"flipkart", true},
        {u"zepto", u"", true},
    };
    // Keys match when equal or when either contains the other; an empty key matches anything, so a
    // missing merchant never rules a candidate out.
    for (const auto &c : cases)
        EXPECT_EQ(merchantKeysMatch(QStringView(c.a), QStringView(c.b)), c.match);
}

TEST(ReferenceOf, FindsTheBankReference)
{
    const struct
    {
        QString text;
        std::optional<QString> reference;
    } cases[] = {
        {QStringLiteral("Rs.250 debited from A/c XX1234 to ZEPTO. UPI Ref No 412345678901."),
         QStringLiteral("412345678901")},
        {QStringLiteral("NEFT credit. UTR: axis12345678 Info"), QStringLiteral("AXIS12345678")},
        {QStringLiteral("Card purchase RRN 123456789012 at AMAZON"), QStringLiteral("123456789012")},
        {QStringLiteral("Txn ID: ab12cd34ef paid"), QStringLiteral("AB12CD34EF")},
        {QStringLiteral("transaction no.-XY12345678"), QStringLiteral("XY12345678")},
        {QStringLiteral("Reference #  99887766"), QStringLiteral("99887766")},
        {QStringLiteral("Paid via UPI/123456789012/ZEPTO"), QStringLiteral("123456789012")},
        {QStringLiteral("UPI: 87654321"), QStringLiteral("87654321")},
        {QStringLiteral("Ref No:\u00A0abcdefgh12"), QStringLiteral("ABCDEFGH12")}, // no-break space
        {QStringLiteral("Ref 1234567 only seven"), std::nullopt},
        {QStringLiteral("UPI/1234567A"), std::nullopt},
        {QStringLiteral("Rs 500 spent at Big Bazaar on 12-03-2025"), std::nullopt},
        {QStringLiteral("Ref No \u212Aabcdefg1"), std::nullopt}, // a Kelvin sign is not the letter k
        {QString(), std::nullopt},
    };
    // A reference is the token after a keyword such as Ref No, UTR, RRN, Txn ID or UPI, returned
    // upper-cased; seven characters are too few, text with no keyword gives nothing, and an empty
    // text gives nothing.
    for (const auto &c : cases)
        EXPECT_EQ(referenceOf(c.text), c.reference) << c.text.toStdString();
}

class FindDuplicate : public ::testing::Test
{
protected:
    // The new entry's time; same-day checks use the local day containing it.
    const Instant when = local(2025, 6, 10, 21, 0);
    QList<Transaction> ledger;

    // Asks whether an entry with this amount, merchant, reference and type at when is already in
    // the ledger.
    [[nodiscard]] std::optional<DuplicateFinding> find(qint64 amount, const QString &merchant,
                                                       const std::optional<QString> &reference = std::nullopt,
                                                       TransactionType type = TransactionType::expense) const
    {
        return findDuplicate(amount, TransactionView::of(ledger), merchant, reference, type, when);
    }
};

TEST_F(FindDuplicate, ReferenceInANoteWinsWhateverTheCase)
{
    ledger = {recorded(QStringLiteral("Zepto"), 250, when), recorded(QStringLiteral("Other shop"), 999, local(2025, 1, 2))};
    ledger[1].note = QStringLiteral("From message · ref ax12345678");
    // ledger[0] is a same-day match, but the note of ledger[1], months earlier, with another
    // amount and a lower-case reference, matches by reference, and that is what is reported.
    const auto found = find(250, QStringLiteral("Zepto"), QStringLiteral("AX12345678"));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->reason, DuplicateReason::reference);
    EXPECT_EQ(found->transaction.id, ledger[1].id);

    // With the note's transaction deleted, the reference finds nothing and the same-day match with
    // ledger[0] is reported instead.
    ledger[1].deleted = true;
    const auto sameDay = find(250, QStringLiteral("Zepto"), QStringLiteral("AX12345678"));
    ASSERT_TRUE(sameDay);
    EXPECT_EQ(sameDay->reason, DuplicateReason::sameMoment);
    EXPECT_EQ(sameDay->transaction.id, ledger[0].id);
}

TEST_F(FindDuplicate, EmptyReferenceMatchesNoNote)
{
    ledger = {recorded(QStringLiteral("Shop"), 100, local(2025, 1, 2))};
    ledger[0].note = QStringLiteral("anything");
    // An empty reference string would be contained in any note, yet it matches none; the 100 entry
    // differs from 250 in amount, so no same-day match applies either.
    EXPECT_FALSE(find(250, QStringLiteral("Zepto"), QString()));
}

TEST_F(FindDuplicate, SameDaySameAmountTypeAndMerchant)
{
    // A duplicate needs the same local day as when, 00:00 to 23:59, the same amount and type, and
    // matching merchant keys, where an empty merchant on either side matches.
    const struct
    {
        const char *name;
        Transaction candidate;
        QString merchant;
        bool duplicate;
    } cases[] = {
        {"same merchant, morning", recorded(QStringLiteral("ZEPTO 1234"), 250, local(2025, 6, 10, 8, 0)),
         QStringLiteral("Zepto"), true},
        {"merchant contained", recorded(QStringLiteral("Amazon Pay"), 250, local(2025, 6, 10, 0, 0)),
         QStringLiteral("amazon"), true},
        {"empty recorded merchant", recorded(QString(), 250, local(2025, 6, 10, 23, 59)), QStringLiteral("Zepto"), true},
        {"empty new merchant", recorded(QStringLiteral("Zepto"), 250, local(2025, 6, 10, 9, 0)), QString(), true},
        {"next day", recorded(QString(), 250, local(2025, 6, 11, 0, 0)), QString(), false},
        {"day before", recorded(QString(), 250, local(2025, 6, 9, 23, 59)), QString(), false},
        {"other amount", recorded(QStringLiteral("Zepto"), 251, local(2025, 6, 10, 9, 0)), QStringLiteral("Zepto"), false},
        {"other merchant", recorded(QStringLiteral("Blinkit"), 250, local(2025, 6, 10, 9, 0)), QStringLiteral("Zepto"), false},
        {"other type", recorded(QStringLiteral("Zepto"), 250, local(2025, 6, 10, 9, 0), TransactionType::refund),
         QStringLiteral("Zepto"), false},
    };
    for (const auto &c : cases) {
        ledger = {c.candidate};
        const auto found = find(250, c.merchant);
        EXPECT_EQ(found.has_value(), c.duplicate) << c.name;
        if (found) {
            EXPECT_EQ(found->reason, DuplicateReason::sameMoment) << c.name;
        }
        // Every case, matching or not, finds nothing once its only candidate is deleted.
        ledger[0].deleted = true;
        EXPECT_FALSE(find(250, c.merchant)) << c.name << " (deleted)";
    }
}

TEST(FindDuplicateAcrossDaylightSaving, TheLocalDayMayHaveTwentyFiveHours)
{
    const ScopedTimeZone zone("America/New_York");
    // 3 November 2024 has 25 hours: 00:15 and 23:30 are 24 h 15 min apart and still one day.
    const QList<Transaction> ledger = {recorded(QStringLiteral("Zepto"), 250, local(2024, 11, 3, 0, 15))};
    const auto view = TransactionView::of(ledger);
    // 23:30 is still 3 November, so it matches though more than 24 hours have passed since 00:15.
    EXPECT_TRUE(findDuplicate(250, view, QStringLiteral("Zepto"), std::nullopt, TransactionType::expense,
                              local(2024, 11, 3, 23, 30)));
    // 00:05 on 4 November is the next local day, though only 24 h 50 min after 00:15.
    EXPECT_FALSE(findDuplicate(250, view, QStringLiteral("Zepto"), std::nullopt, TransactionType::expense,
                               local(2024, 11, 4, 0, 5)));
}

TEST(FindRefundOrigin, LatestMatchingExpenseWithinThirtyDaysBefore)
{
    const Instant refund = local(2025, 6, 20, 18, 0);
    // 30 × 86,400 = 2,592,000 seconds, scaled to microseconds: exactly 30 days of elapsed time.
    const Instant thirtyDaysBefore = refund.addMicroseconds(-2'592'000LL * 1'000'000);
    // Only ledger[0] and ledger[1] qualify: the rest come after the refund, are refunds
    // themselves, name another merchant or differ by one minor unit. MYNTRA 55 keys to myntra, and
    // ledger[1] is the later of the two.
    QList<Transaction> ledger = {
        recorded(QStringLiteral("Myntra"), 1299, thirtyDaysBefore),
        recorded(QStringLiteral("MYNTRA 55"), 1299, local(2025, 6, 20, 9, 0)),
        recorded(QStringLiteral("Myntra"), 1299, local(2025, 6, 20, 18, 1)), // after the refund
        recorded(QStringLiteral("Myntra"), 1299, local(2025, 6, 20, 12, 0), TransactionType::refund),
        recorded(QStringLiteral("Ajio"), 1299, local(2025, 6, 20, 17, 0)),
        recorded(QStringLiteral("Myntra"), 1300, local(2025, 6, 20, 17, 0)),
    };
    auto origin = findRefundOrigin(1299, TransactionView::of(ledger), QStringLiteral("Myntra"), refund);
    ASSERT_TRUE(origin);
    EXPECT_EQ(origin->id, ledger[1].id);

    ledger[1].deleted = true;
    origin = findRefundOrigin(1299, TransactionView::of(ledger), QStringLiteral("Myntra"), refund);
    ASSERT_TRUE(origin);
    EXPECT_EQ(origin->id, ledger[0].id) << "exactly 30 days before still counts";

    // One millisecond earlier than 30 days leaves nothing in the window.
    ledger[0].occurredAt = thirtyDaysBefore.addMicroseconds(-1000);
    EXPECT_FALSE(findRefundOrigin(1299, TransactionView::of(ledger), QStringLiteral("Myntra"), refund));
}

TEST(FindRefundOrigin, EqualTimesKeepTheFirstAndEmptyMerchantMatchesAny)
{
    const Instant at = local(2025, 6, 1, 10, 0);
    const QList<Transaction> ledger = {recorded(QStringLiteral("Ajio"), 500, at), recorded(QStringLiteral("Myntra"), 500, at)};
    // Both expenses share one time and an empty merchant matches either, so the tie goes to the
    // first in the ledger; Zara matches neither key.
    const auto origin = findRefundOrigin(500, TransactionView::of(ledger), QString(), local(2025, 6, 2, 10, 0));
    ASSERT_TRUE(origin);
    EXPECT_EQ(origin->id, ledger[0].id);
    EXPECT_FALSE(findRefundOrigin(500, TransactionView::of(ledger), QStringLiteral("Zara"), local(2025, 6, 2)));
}

TEST(FindRefundOrigin, WindowIsElapsedTimeNotCalendarDays)
{
    const ScopedTimeZone zone("America/New_York");
    // Clocks go back on 3 November 2024: noon to noon 30 calendar days later is 30 days and an hour.
    const QList<Transaction> ledger = {recorded(QStringLiteral("Myntra"), 900, local(2024, 10, 20, 12, 0))};
    const auto view = TransactionView::of(ledger);
    // From noon on 20 October to noon on 19 November is 30 days and one hour elapsed, outside the
    // window; 11:00 is exactly 30 days and inside.
    EXPECT_FALSE(findRefundOrigin(900, view, QStringLiteral("Myntra"), local(2024, 11, 19, 12, 0)));
    EXPECT_TRUE(findRefundOrigin(900, view, QStringLiteral("Myntra"), local(2024, 11, 19, 11, 0)));
}

TEST(MerchantMemory, TiesGoToTheCategoryUsedLastAndCountsWinOverDates)
{
    QList<Transaction> ledger;
    // food is used last, in the middle of the list, to show that the input order does not matter.
    for (int day : {1, 3, 5})
        ledger.append(recorded(QStringLiteral("Big Bazaar"), 100, local(2025, 5, day), TransactionType::expense,
                               QStringLiteral("groceries")));
    for (int day : {2, 4, 6})
        ledger.append(recorded(QStringLiteral("BIG BAZAAR 2231"), 100, local(2025, 5, day), TransactionType::expense,
                               QStringLiteral("food")));
    // BIG BAZAAR 2231 keys to big bazaar, so each category has three uses under one key: the tie
    // goes to food, used last on 6 May, whose text names the merchant, and count covers both
    // categories.
    auto suggestion = MerchantMemory::from(TransactionView::of(ledger)).suggest(QStringLiteral("big bazaar"),
                                                                               TransactionType::expense);
    ASSERT_TRUE(suggestion);
    EXPECT_EQ(suggestion->categoryId, QStringLiteral("food"));
    EXPECT_EQ(suggestion->displayName, QStringLiteral("BIG BAZAAR 2231"));
    EXPECT_EQ(suggestion->count, 6);

    // ledger[5] is the 6 May food entry; moved to 1 May, food's latest becomes 4 May against
    // groceries' 5 May, so groceries wins and its 5 May text names the merchant.
    ledger[5].occurredAt = local(2025, 5, 1, 9, 0); // now groceries was used last
    suggestion = MerchantMemory::from(TransactionView::of(ledger)).suggest(QStringLiteral("Big Bazaar"),
                                                                          TransactionType::expense);
    ASSERT_TRUE(suggestion);
    EXPECT_EQ(suggestion->categoryId, QStringLiteral("groceries"));
    EXPECT_EQ(suggestion->displayName, QStringLiteral("Big Bazaar"));

    // A fourth food use a year earlier outweighs groceries' three whatever the dates; a refund
    // asks for the same counts as an expense.
    ledger.append(recorded(QStringLiteral("Big Bazaar"), 100, local(2024, 1, 1), TransactionType::expense,
                           QStringLiteral("food")));
    suggestion = MerchantMemory::from(TransactionView::of(ledger)).suggest(QStringLiteral("Big Bazaar"),
                                                                          TransactionType::refund);
    ASSERT_TRUE(suggestion);
    EXPECT_EQ(suggestion->categoryId, QStringLiteral("food")) << "a fourth use wins regardless of dates";
    EXPECT_EQ(suggestion->count, 7);
}

TEST(MerchantMemory, IncomeAndSpendingAreLearnedApart)
{
    const QList<Transaction> ledger = {
        recorded(QStringLiteral("Acme Corp"), 90000, local(2025, 4, 30), TransactionType::income, QStringLiteral("salary")),
        recorded(QStringLiteral("Acme Corp"), 500, local(2025, 5, 2), TransactionType::refund, QStringLiteral("shopping")),
        recorded(QStringLiteral("  Acme   Corp. "), 700, local(2025, 5, 3), TransactionType::expense, QStringLiteral("shopping")),
        recorded(QStringLiteral("Acme Corp"), 700, local(2025, 5, 4), TransactionType::expense, QStringLiteral("food")),
    };
    QList<Transaction> withDeleted = ledger;
    // Only the 4 May food expense is deleted, so memory learns three live entries.
    withDeleted.last().deleted = true;
    const MerchantMemory memory = MerchantMemory::from(TransactionView::of(withDeleted));

    const auto income = memory.suggest(QStringLiteral("ACME CORP"), TransactionType::income);
    ASSERT_TRUE(income);
    EXPECT_EQ(income->categoryId, QStringLiteral("salary"));
    EXPECT_EQ(income->count, 1);
    // The latest live entry of any type names the merchant, so the income suggestion shows the 3
    // May expense's text.
    EXPECT_EQ(income->displayName, QStringLiteral("Acme   Corp.")) << "the latest live text, trimmed";

    const auto spending = memory.suggest(QStringLiteral("acme corp"), TransactionType::expense);
    ASSERT_TRUE(spending);
    EXPECT_EQ(spending->categoryId, QStringLiteral("shopping"));
    // Spending counts the shopping refund and the live shopping expense; the deleted food expense
    // is not learned.
    EXPECT_EQ(spending->count, 2);

    EXPECT_FALSE(memory.suggest(QStringLiteral("Unknown"), TransactionType::expense));
    // A blank text gives no suggestion.
    EXPECT_FALSE(memory.suggest(QStringLiteral("  "), TransactionType::expense));
    const QList<Transaction> onlyIncome = {ledger[0]};
    // A ledger with income alone teaches nothing about expenses.
    EXPECT_FALSE(MerchantMemory::from(TransactionView::of(onlyIncome)).suggest(QStringLiteral("Acme Corp"),
                                                                               TransactionType::expense));
}

TEST(MerchantMemory, FirstLearnedTransactionNamesTheMerchantEvenBefore1970)
{
    // 12:00 UTC on 1 December 1969 lies before the epoch.
    const QList<Transaction> ledger = {recorded(QStringLiteral(" Old Shop "), 100,
                                                Instant::fromDateTime(QDateTime(QDate(1969, 12, 1), QTime(12, 0), Qt::UTC)))};
    const MerchantMemory memory = MerchantMemory::from(TransactionView::of(ledger));
    const auto suggestion = memory.suggest(QStringLiteral("old shop"), TransactionType::expense);
    ASSERT_TRUE(suggestion);
    EXPECT_EQ(suggestion->displayName, QStringLiteral("Old Shop"));

    // A default Learned reports the epoch as its latest time, so the 1969 entry is never later
    // than it; the name checked above must come from being the first learned.
    const MerchantMemory::Learned fresh;
    EXPECT_EQ(fresh.latest(), Instant::epoch());
    EXPECT_EQ(fresh.count(false), 0);
    EXPECT_FALSE(fresh.bestCategory(true));
}

} // namespace
