// SPDX-License-Identifier: GPL-3.0-or-later
#include "sms/sms_parser.h"

#include "sms/ecma_regex.h"
#include "sms/sms_rules.h"

#include <QRegularExpression>

namespace {

const QRegularExpression &messageBreak()
{
    // A blank line (possibly holding spaces) separates two messages.
    static const QRegularExpression re = EcmaRegex::compile(uR"re(\n\s*\n)re");
    return re;
}

const QRegularExpression &oneTimeCode()
{
    static const QRegularExpression re =
        EcmaRegex::compile(uR"re(\botp\b|one.?time (password|code)|verification code)re");
    return re;
}

const QRegularExpression &failedPayment()
{
    static const QRegularExpression re = EcmaRegex::compile(
        uR"re(\b(failed|declined|unsuccessful|not (?:been )?(?:processed|debited|completed)|could not be processed|insufficient (?:funds|balance))\b)re");
    return re;
}

const QRegularExpression &promotion()
{
    static const QRegularExpression re = EcmaRegex::compile(
        uR"re(\b(use code|promo code|coupon|t&c|terms (?:and conditions )?apply|click here|apply now|download the app|offer (?:valid|ends)|congratulations|pre-?approved|credit limit can be)\b)re");
    return re;
}

const QRegularExpression &acknowledgement()
{
    static const QRegularExpression re = EcmaRegex::compile(
        uR"re(received towards|thank you for (?:the |your )?payment|payment of [^.]{0,30} received)re");
    return re;
}

const QRegularExpression &refundWords()
{
    static const QRegularExpression re = EcmaRegex::compile(u"refund|reversal|reversed|cashback");
    return re;
}

const QRegularExpression &expenseWords()
{
    static const QRegularExpression re = EcmaRegex::compile(
        uR"re(debited|spent|paid|purchase|withdrawn|withdrawal|sent|payment of|charged|debit|used (?:for|at)|\bdr\b|recharge|\bemi\b)re");
    return re;
}

const QRegularExpression &incomeWords()
{
    // "credit" also matches inside "credited" and "credit card". Because typeOf tests expense
    // words first, "Rs 200 debited from credit card" is an expense.
    static const QRegularExpression re =
        EcmaRegex::compile(uR"re(credited|received|deposited|salary|credit|\bcr\b)re");
    return re;
}

std::optional<ParsedSms> parseRepaired(const QString &message)
{
    const QString text = EcmaRegex::simplified(message);
    const QString lower = text.toLower();

    const auto type = SmsRules::typeOf(lower);
    // One-time codes are dropped only when no transaction keyword was found. A message such as "Rs
    // 500 debited … OTP" already has an expense type, so it is still parsed.
    if (!type && oneTimeCode().match(lower).hasMatch())
        return std::nullopt;
    // Refunds are exempt from the failure check. Without this exemption, "refund for failed
    // transaction credited" would be thrown away, since "failed" matches.
    if (type != TransactionType::refund && failedPayment().match(lower).hasMatch())
        return std::nullopt;
    // Promotions and payment acknowledgements are rejected whatever the type, even when an amount
    // and a keyword are present.
    if (promotion().match(lower).hasMatch() || acknowledgement().match(lower).hasMatch())
        return std::nullopt;

    // amountOf reads the caselessSubject form, as SmsRules expects. A message with a type but no
    // amount still yields nothing.
    const QString caseless = EcmaRegex::caselessSubject(text);
    const auto amount = SmsRules::amountOf(caseless);
    if (!amount)
        return std::nullopt;

    ParsedSms parsed;
    // `raw` keeps the repaired message with its own line breaks and spacing. The merchant and date
    // rules read the space-collapsed `text` instead.
    parsed.raw = EcmaRegex::trimmed(message).toString();
    parsed.amountMinor = amount->minor;
    parsed.currency = amount->currency;
    // The type may be empty. A message with an amount but none of the refund, expense or income
    // words is still returned.
    parsed.type = type;
    parsed.merchant = SmsRules::merchantOf(text, caseless);
    parsed.categoryId = SmsRules::categoryOf(lower, type);
    parsed.date = SmsRules::dateOf(text);
    return parsed;
}

} // namespace

std::optional<TransactionType> SmsRules::typeOf(const QString &lower)
{
    // Refund before expense before income: "refund credited" is a refund, and a message
    // that was both debited and credited is an expense.
    if (refundWords().match(lower).hasMatch())
        return TransactionType::refund;
    if (expenseWords().match(lower).hasMatch())
        return TransactionType::expense;
    if (incomeWords().match(lower).hasMatch())
        return TransactionType::income;
    return std::nullopt;
}

QList<ParsedSms> SmsParser::parseAll(const QString &text)
{
    // The whole paste is repaired once before splitting, so each piece reaches parseRepaired in
    // the same repaired form that parse() gives a single message.
    const QString repaired = EcmaRegex::repaired(text);
    QList<ParsedSms> out;
    qsizetype from = 0;
    // Takes the piece between `from` and `to` and trims it. Empty pieces, such as those from
    // leading blank lines or two breaks in a row, are skipped rather than parsed.
    auto take = [&](qsizetype to) {
        const QStringView piece = EcmaRegex::trimmed(QStringView(repaired).sliced(from, to - from));
        if (piece.isEmpty())
            return;
        if (auto parsed = parseRepaired(piece.toString()))
            out.append(std::move(*parsed));
    };
    // For "A\n\nB" the break spans positions 1 to 3: take(1) yields "A", `from` becomes 3, and the
    // final take(4) yields "B".
    QRegularExpressionMatchIterator it = messageBreak().globalMatch(repaired);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        take(m.capturedStart(0));
        from = m.capturedEnd(0);
    }
    // The text after the last break, or the whole text when there is no break, is the last
    // message.
    take(repaired.size());
    return out;
}

std::optional<ParsedSms> SmsParser::parse(const QString &message)
{
    return parseRepaired(EcmaRegex::repaired(message));
}
