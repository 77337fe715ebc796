// SPDX-License-Identifier: GPL-3.0-or-later
// The amount of a message: a number next to a currency marker that is not a balance
// or a limit, else a number after "debited by" and the like.
#include "sms/ecma_regex.h"
#include "sms/sms_rules.h"

#include "money/currencies.h"

#include <QRegularExpression>

#include <limits>

namespace SmsRules {

namespace {

// Grouped thousands in Indian (1,25,000.50) or western (125,000.50) style, or a plain
// number, each with at most two decimals.
QString numberPattern()
{
    return QStringLiteral(R"re((\d{1,3}(?:,\d{2,3})+(?:\.\d{1,2})?|\d+(?:\.\d{1,2})?))re");
}

QString markerPattern()
{
    return QStringLiteral(R"re((inr|rs|\x{20B9}|usd|us\$|\$|eur|\x{20AC}|gbp|\x{A3}|jpy|\x{A5}))re");
}

const QRegularExpression &amountBefore()
{
    static const QRegularExpression re =
        EcmaRegex::compile(markerPattern() + QStringLiteral(R"re(\.?\s*)re") + numberPattern(), true);
    return re;
}

const QRegularExpression &amountAfter()
{
    static const QRegularExpression re =
        EcmaRegex::compile(QStringLiteral(R"re((?<![A-Za-z0-9.,]))re") + numberPattern() + QStringLiteral(R"re(\s*)re")
                               + markerPattern() + QStringLiteral(R"re((?![a-z]))re"),
                           true);
    return re;
}

const QRegularExpression &bareAmount()
{
    static const QRegularExpression re = EcmaRegex::compile(
        QStringLiteral(R"re((?:debited|credited|spent|paid|sent|received|withdrawn|debit|credit)\s+(?:by|of|for|with)\s+)re")
            + numberPattern(),
        true);
    return re;
}

const QRegularExpression &balanceBefore()
{
    static const QRegularExpression re = EcmaRegex::compile(
        uR"re((bal|balance|limit|avl|available|outstanding|minimum|due)[^0-9]{0,18}$)re", true);
    return re;
}

// A balance word and at most 18 other characters (each up to a surrogate pair) fit in
// this many code units, so only that tail of the text before an amount is searched.
constexpr qsizetype kBalanceReach = 11 + 18 * 2;

bool announcedAsBalance(const QString &caseless, qsizetype amountStart)
{
    qsizetype from = std::max<qsizetype>(0, amountStart - kBalanceReach);
    if (from > 0 && caseless.at(from).isLowSurrogate())
        --from;
    return balanceBefore().match(QStringView(caseless).sliced(from, amountStart - from)).hasMatch();
}

std::optional<QString> currencyOfMarker(QStringView marker)
{
    static const QHash<QString, QString> codes = {
        {QStringLiteral("inr"), QStringLiteral("INR")}, {QStringLiteral("rs"), QStringLiteral("INR")},
        {QStringLiteral("\u20B9"), QStringLiteral("INR")}, {QStringLiteral("usd"), QStringLiteral("USD")},
        {QStringLiteral("$"), QStringLiteral("USD")},      {QStringLiteral("us$"), QStringLiteral("USD")},
        {QStringLiteral("eur"), QStringLiteral("EUR")},    {QStringLiteral("\u20AC"), QStringLiteral("EUR")},
        {QStringLiteral("gbp"), QStringLiteral("GBP")},    {QStringLiteral("\u00A3"), QStringLiteral("GBP")},
        {QStringLiteral("jpy"), QStringLiteral("JPY")},    {QStringLiteral("\u00A5"), QStringLiteral("JPY")},
    };
    const auto it = codes.constFind(marker.toString().toLower());
    if (it == codes.constEnd())
        return std::nullopt;
    return *it;
}

int minorDigitsOf(const QString &code)
{
    return Currencies::isSupported(code) ? Currencies::info(code).digits : 2;
}

std::optional<QRegularExpressionMatch> nextMatch(QRegularExpressionMatchIterator &it)
{
    if (!it.hasNext())
        return std::nullopt;
    return it.next();
}

// The amount a marker-and-number match stands for, unless it is a balance or zero.
std::optional<Amount> candidateAmount(const QString &caseless, const QRegularExpressionMatch &m, int markerGroup,
                                      int numberGroup)
{
    if (announcedAsBalance(caseless, m.capturedStart(0)))
        return std::nullopt;
    const auto code = currencyOfMarker(m.capturedView(markerGroup));
    if (!code)
        return std::nullopt;
    const auto minor = minorUnits(m.capturedView(numberGroup), minorDigitsOf(*code));
    if (!minor)
        return std::nullopt;
    return Amount{*minor, code};
}

} // namespace

std::optional<qint64> minorUnits(QStringView number, int minorDigits)
{
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    qint64 whole = 0;
    qsizetype i = 0;
    for (; i < number.size() && number.at(i) != u'.'; ++i) {
        const char16_t c = number.at(i).unicode();
        if (c == u',')
            continue;
        if (c < u'0' || c > u'9')
            return std::nullopt;
        if (whole > (kMax - (c - u'0')) / 10)
            return std::nullopt;
        whole = whole * 10 + (c - u'0');
    }
    const QStringView fraction = i < number.size() ? number.sliced(i + 1) : QStringView();
    // Decimal digits beyond the currency's own decide the rounding, halves away from zero.
    qint64 kept = 0;
    bool roundUp = false;
    for (int d = 0; d < fraction.size(); ++d) {
        const char16_t c = fraction.at(d).unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        if (d < minorDigits)
            kept = kept * 10 + (c - u'0');
        else if (d == minorDigits)
            roundUp = c >= u'5';
    }
    for (qsizetype d = fraction.size(); d < minorDigits; ++d)
        kept *= 10;
    qint64 scale = 1;
    for (int d = 0; d < minorDigits; ++d)
        scale *= 10;
    if (whole > (kMax - kept - 1) / scale)
        return std::nullopt;
    const qint64 minor = whole * scale + kept + (roundUp ? 1 : 0);
    if (minor <= 0)
        return std::nullopt;
    return minor;
}

std::optional<Amount> amountOf(const QString &caseless)
{
    // The candidates of both patterns in the order they start in the text, a marker
    // before its number first where both start together.
    QRegularExpressionMatchIterator beforeIt = amountBefore().globalMatch(caseless);
    QRegularExpressionMatchIterator afterIt = amountAfter().globalMatch(caseless);
    auto before = nextMatch(beforeIt);
    auto after = nextMatch(afterIt);
    while (before || after) {
        const bool takeBefore = before && (!after || before->capturedStart(0) <= after->capturedStart(0));
        const auto found = takeBefore ? candidateAmount(caseless, *before, 1, 2) : candidateAmount(caseless, *after, 2, 1);
        if (found)
            return found;
        if (takeBefore)
            before = nextMatch(beforeIt);
        else
            after = nextMatch(afterIt);
    }

    const QRegularExpressionMatch bare = bareAmount().match(caseless);
    if (!bare.hasMatch())
        return std::nullopt;
    const auto minor = minorUnits(bare.capturedView(1), 2);
    if (!minor)
        return std::nullopt;
    return Amount{*minor, std::nullopt};
}

} // namespace SmsRules
