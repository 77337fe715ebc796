// SPDX-License-Identifier: GPL-3.0-or-later
// The other party of a message: a short name after "at", "to", "from" and the like that
// is not the user's own account, else what UPI details, transfer lines and the like
// name; upper-case names are written in title case.
#include "sms/ecma_regex.h"
#include "sms/sms_rules.h"

#include <QRegularExpression>

#include <array>

namespace SmsRules {

namespace {

constexpr qsizetype kMerchantMax = 60;

const QRegularExpression &namedParty()
{
    static const QRegularExpression re = EcmaRegex::compile(
        QStringLiteral(R"re(\b(?:at|to|from|towards|@)\s+(?:vpa\s+)?([A-Za-z][A-Za-z0-9&'@\-]*(?: [A-Za-z0-9&'@\-]+){0,3}?))re")
            + QStringLiteral(
                R"re((?=\s+(?:on|via|using|ref\w*|txn|upi|avl|bal|for|has|is|was|a/c|ac|info|dated|at|from|with|to)\b|[.,;(]|\s+\(|$))re"),
        true);
    return re;
}

const QRegularExpression &ownAccountStart()
{
    static const QRegularExpression re = EcmaRegex::compile(u"^(your|a/c|ac|account|card|xx)", true);
    return re;
}

const QRegularExpression &ownAccount()
{
    static const QRegularExpression re = EcmaRegex::compile(u"\\b(bank|a/c|account|card|wallet)\\b|^xx", true);
    return re;
}

// Tried in this order when no named party was found; their names need no own-account check.
const std::array<QRegularExpression, 5> &fallbacks()
{
    static const std::array<QRegularExpression, 5> list = {
        // UPI details: "Info: UPI/123456/Blue Leaf"
        EcmaRegex::compile(uR"re(info[:\- ]+upi/\d+/([A-Za-z][A-Za-z0-9 &@.\-]{1,28}?)(?=[.,;]|\s+bal\b|$))re", true),
        // The credited party: "; BLUE LEAF credited"
        EcmaRegex::compile(uR"re(;\s*([A-Za-z][A-Za-z0-9&' ]{1,28}?)\s+credited)re", true),
        // A name after a time of day: "10:21:09 BLUE LEAF Avl Bal"
        EcmaRegex::compile(
            uR"re(\d{1,2}:\d{2}:\d{2}\s+([A-Za-z][A-Za-z0-9&' ]{1,28}?)\s+(?:avl|available|sms|call|if|bal)\b)re", true),
        // A bank transfer: "by NEFT-ACME LTD."
        EcmaRegex::compile(uR"re(by\s+(?:neft|imps|rtgs)[-\s]+([A-Za-z][A-Za-z0-9&' ]{1,28}?)(?=[.,;]|$))re", true),
        // General details: "Info: BLUE LEAF"
        EcmaRegex::compile(uR"re(info[:\- ]+(?:upi/)?([A-Za-z][^.,;]{1,28}))re", true),
    };
    return list;
}

QString namedMerchant(const QString &text, const QString &caseless)
{
    QRegularExpressionMatchIterator it = namedParty().globalMatch(caseless);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString name = EcmaRegex::trimmed(QStringView(text).sliced(m.capturedStart(1), m.capturedLength(1))).toString();
        const QString nameCaseless = EcmaRegex::caselessSubject(name);
        if (ownAccountStart().match(nameCaseless).hasMatch() || ownAccount().match(nameCaseless).hasMatch())
            continue;
        return name;
    }
    return {};
}

QString fallbackMerchant(const QString &text, const QString &caseless)
{
    for (const QRegularExpression &re : fallbacks()) {
        const QRegularExpressionMatch m = re.match(caseless);
        if (!m.hasMatch() || !m.hasCaptured(1))
            continue;
        const QStringView name = EcmaRegex::trimmed(QStringView(text).sliced(m.capturedStart(1), m.capturedLength(1)));
        if (!name.isEmpty())
            return name.toString();
    }
    return {};
}

bool hasLowerCaseLetter(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c >= u'a' && c <= u'z'; });
}

bool hasAsciiLetter(QStringView text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); });
}

// BLUE LEAF CAFE becomes Blue Leaf Cafe; names written in mixed case are kept as written.
QString withCaseRewritten(const QString &merchant)
{
    if (!hasAsciiLetter(merchant) || hasLowerCaseLetter(merchant))
        return merchant;
    QStringList words = merchant.split(u' ');
    for (QString &word : words) {
        if (!word.isEmpty())
            word = word.left(1) + word.mid(1).toLower();
    }
    return words.join(u' ');
}

} // namespace

QString merchantOf(const QString &text, const QString &caseless)
{
    QString merchant = namedMerchant(text, caseless);
    if (merchant.isEmpty())
        merchant = fallbackMerchant(text, caseless);
    return withCaseRewritten(merchant.left(kMerchantMax));
}

} // namespace SmsRules
