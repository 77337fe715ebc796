// SPDX-License-Identifier: GPL-3.0-or-later
// The category a message suggests: for income a few fixed rules, for spending the first
// category of the keyword table whose keyword the message mentions.
#include "sms/ecma_regex.h"
#include "sms/sms_rules.h"

#include <QRegularExpression>

#include <QList>

namespace SmsRules {

namespace {

// One category and its keywords; keywords are lower-case ASCII, so they only match text the caller
// has already lowercased.
struct KeywordRow
{
    QLatin1StringView categoryId;
    QList<QLatin1StringView> keywords;
};

using namespace Qt::StringLiterals;

// In order: the first row with a mention wins. A leading "^" asks for a whole word.
const QList<KeywordRow> &keywordTable()
{
    // Built once, on the first call, and shared by every later call. Plain keywords match
    // anywhere, even inside longer words, so "ola" is found in "granola" and sends it to
    // transport. Row order settles overlaps: games, with "^steam", comes before entertainment,
    // with the plain "steam".
    static const QList<KeywordRow> table = {
        {"snacks"_L1,
         {"bakery"_L1, "bakers"_L1, "bakehouse"_L1, "cake"_L1, "pastry"_L1, "patisserie"_L1, "snack"_L1, "sweets"_L1,
          "mithai"_L1, "haldiram"_L1, "chaayos"_L1, "chai point"_L1, "monginis"_L1, "theobroma"_L1, "ice cream"_L1,
          "baskin"_L1, "juice"_L1}},
        {"pets"_L1,
         {"pet shop"_L1, "petshop"_L1, "pet store"_L1, "pet care"_L1, "pets"_L1, "supertails"_L1, "heads up for tails"_L1,
          "^huft"_L1, "zigly"_L1, "drools"_L1, "pedigree"_L1, "royal canin"_L1, "whiskas"_L1, "vet clinic"_L1,
          "veterinary"_L1, "pet clinic"_L1}},
        {"utilities"_L1,
         {"electricity"_L1, "power bill"_L1, "tata power"_L1, "adani electricity"_L1, "bescom"_L1, "tneb"_L1,
          "tangedco"_L1, "mseb"_L1, "mahadiscom"_L1, "kseb"_L1, "bses"_L1, "cesc"_L1, "water bill"_L1, "water board"_L1,
          "jal board"_L1, "^gas"_L1, "lpg"_L1, "indane"_L1, "hp gas"_L1, "bharat gas"_L1, "mahanagar gas"_L1, "^igl"_L1,
          "piped gas"_L1}},
        {"food"_L1,
         {"swiggy"_L1, "zomato"_L1, "restaurant"_L1, "cafe"_L1, "coffee"_L1, "pizza"_L1, "burger"_L1, "dominos"_L1,
          "mcdonald"_L1, "starbucks"_L1}},
        {"groceries"_L1,
         {"bigbasket"_L1, "grocer"_L1, "mart"_L1, "blinkit"_L1, "zepto"_L1, "instamart"_L1, "supermarket"_L1, "fresh"_L1}},
        {"travel"_L1,
         {"makemytrip"_L1, "goibibo"_L1, "cleartrip"_L1, "yatra"_L1, "ixigo"_L1, "easemytrip"_L1, "airbnb"_L1,
          "booking.com"_L1, "agoda"_L1, "oyo rooms"_L1, "resort"_L1, "indigo"_L1, "air india"_L1, "spicejet"_L1,
          "akasa"_L1, "airlines"_L1, "airways"_L1}},
        {"transport"_L1,
         {"uber"_L1, "ola"_L1, "rapido"_L1, "fuel"_L1, "petrol"_L1, "diesel"_L1, "metro"_L1, "irctc"_L1, "fastag"_L1,
          "railway"_L1}},
        {"online_shopping"_L1,
         {"amazon"_L1, "flipkart"_L1, "myntra"_L1, "ajio"_L1, "nykaa"_L1, "meesho"_L1, "snapdeal"_L1, "tatacliq"_L1,
          "tata cliq"_L1}},
        {"shopping"_L1, {"decathlon"_L1}},
        {"electronics"_L1,
         {"croma"_L1, "reliance digital"_L1, "vijay sales"_L1, "poorvika"_L1, "sangeetha mobile"_L1,
          "bajaj electronics"_L1, "girias"_L1}},
        {"repairs"_L1,
         {"repair"_L1, "service centre"_L1, "service center"_L1, "urban company"_L1, "urbanclap"_L1, "^plumber"_L1,
          "^electrician"_L1}},
        {"toys"_L1, {"hamleys"_L1, "firstcry"_L1, "funskool"_L1, "^toys"_L1, "toy store"_L1}},
        {"games"_L1,
         {"steampowered"_L1, "^steam"_L1, "playstation"_L1, "xbox"_L1, "nintendo"_L1, "epic games"_L1, "riot games"_L1,
          "supercell"_L1, "^games"_L1, "^gaming"_L1}},
        {"books"_L1, {"crossword"_L1, "bookswagon"_L1, "higginbotham"_L1, "sapna book"_L1, "^books"_L1, "bookstore"_L1}},
        {"subscriptions"_L1,
         {"netflix"_L1, "spotify"_L1, "hotstar"_L1, "prime"_L1, "youtube"_L1, "subscription"_L1, "icloud"_L1}},
        {"health"_L1, {"pharmacy"_L1, "apollo"_L1, "hospital"_L1, "clinic"_L1, "medplus"_L1, "diagnostic"_L1, "doctor"_L1}},
        {"insurance"_L1,
         {"insurance"_L1, "insur"_L1, "^lic"_L1, "policy premium"_L1, "premium due"_L1, "icici lombard"_L1,
          "hdfc ergo"_L1, "star health"_L1, "bajaj allianz"_L1, "tata aig"_L1, "acko"_L1}},
        {"investments"_L1,
         {"^sip"_L1, "mutual fund"_L1, "groww"_L1, "zerodha"_L1, "^cams"_L1, "kfintech"_L1, "fixed deposit"_L1, "^fd"_L1,
          "recurring deposit"_L1, "^ppf"_L1, "^nps"_L1}},
        {"loans"_L1, {"^emi"_L1, "loan"_L1, "bajaj finance"_L1, "bajaj finserv"_L1, "home credit"_L1}},
        {"education"_L1,
         {"school"_L1, "college"_L1, "university"_L1, "tuition"_L1, "academy"_L1, "byju"_L1, "unacademy"_L1,
          "vedantu"_L1, "udemy"_L1, "coursera"_L1}},
        {"personal_care"_L1,
         {"salon"_L1, "parlour"_L1, "parlor"_L1, "^spa"_L1, "barber"_L1, "grooming"_L1, "gym"_L1, "cult.fit"_L1,
          "cultfit"_L1, "fitness"_L1}},
        {"gifts"_L1,
         {"donation"_L1, "charity"_L1, "temple"_L1, "gurudwara"_L1, "church"_L1, "ketto"_L1, "milaap"_L1,
          "giveindia"_L1, "gift"_L1}},
        {"entertainment"_L1, {"pvr"_L1, "inox"_L1, "cinema"_L1, "bookmyshow"_L1, "steam"_L1, "game"_L1}},
        {"bills"_L1,
         {"broadband"_L1, "recharge"_L1, "postpaid"_L1, "airtel"_L1, "jio"_L1, "bsnl"_L1, "tata play"_L1, "^dth"_L1,
          "bbps"_L1, "bill pay"_L1}},
        {"housing"_L1, {"^rent"_L1, "maintenance"_L1, "society"_L1}},
    };
    return table;
}

// \b in these rules is ASCII: letters, digits and the underscore make words.
bool isWordChar(QChar c)
{
    // Only ASCII counts as a word character, so an accented letter before a keyword still counts
    // as a boundary.
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_';
}

// Every whole-word keyword starts and ends with a word character, so "\bkeyword\b"
// means: no word character right before or right after it.
bool mentionsWord(const QString &lower, QLatin1StringView word)
{
    // The search resumes one past each hit, so later and overlapping hits are tried: in "gasgas
    // gas" the first two fail the boundary check and the third passes.
    for (qsizetype at = lower.indexOf(word); at >= 0; at = lower.indexOf(word, at + 1)) {
        const qsizetype end = at + word.size();
        // Start and end of the text count as boundaries, so a keyword that begins or ends the
        // message still matches.
        if ((at == 0 || !isWordChar(lower.at(at - 1))) && (end == lower.size() || !isWordChar(lower.at(end))))
            return true;
    }
    return false;
}

bool mentions(const QString &lower, QLatin1StringView keyword)
{
    // The "^" is stripped before searching, so "^huft" looks for "huft" with no word character on
    // either side.
    if (keyword.startsWith(u'^'))
        return mentionsWord(lower, keyword.sliced(1));
    // contains is case-sensitive here, which is why the input must already be lower case.
    return lower.contains(keyword);
}

const QRegularExpression &redeemed()
{
    // Compiled without the caseless option, so this pattern relies on lower-case input, as the
    // keyword table does.
    static const QRegularExpression re = EcmaRegex::compile(u"redemption|redeemed|matured|maturity|premature closure");
    return re;
}

const QRegularExpression &interest()
{
    // Matches "int pd", "int.pd" and "int. pd"; \s is widened by translate to ECMAScript's white
    // space.
    static const QRegularExpression re = EcmaRegex::compile(uR"re(interest|dividend|\bint\.?\s*pd\b)re");
    return re;
}

const QRegularExpression &invested()
{
    static const QRegularExpression re = EcmaRegex::compile(
        uR"re(mutual fund|fixed deposit|recurring deposit|\bfd\b|\brd\b|\bsip\b|\bppf\b|groww|zerodha)re");
    return re;
}

// The order of checks decides: "fd matured" gives investments through the redemption test, while
// "interest on fixed deposit" gives interest, because interest is tested before the investment
// words.
QString incomeCategory(const QString &lower)
{
    if (lower.contains(u"salary"))
        return QStringLiteral("salary");
    if (redeemed().match(lower).hasMatch())
        return QStringLiteral("investments");
    if (interest().match(lower).hasMatch())
        return QStringLiteral("interest");
    if (invested().match(lower).hasMatch())
        return QStringLiteral("investments");
    return QStringLiteral("other");
}

} // namespace

// Only income uses the income rules; an absent type and every other type go through the keyword
// table.
QString categoryOf(const QString &lower, std::optional<TransactionType> type)
{
    if (type == TransactionType::income)
        return incomeCategory(lower);
    // Rows are tried in table order and keywords in row order, so "swiggy instamart" gives food,
    // since the food row comes before groceries.
    for (const KeywordRow &row : keywordTable()) {
        for (QLatin1StringView keyword : row.keywords) {
            if (mentions(lower, keyword))
                return QString(row.categoryId);
        }
    }
    // With no keyword found the result is the same "other" that income uses as its fallback.
    return QStringLiteral("other");
}

} // namespace SmsRules
