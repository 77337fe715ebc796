// SPDX-License-Identifier: GPL-3.0-or-later
#include "split_bill_model.h"

#include "money/currencies.h"
#include "money/money.h"

#include <QRegularExpression>

SplitBillModel::SplitBillModel(QObject *parent) : QObject(parent) {}

void SplitBillModel::start(const QString &currency, const QString &amountText)
{
    // An unsupported currency is replaced by kDefaultCurrency before the amount is parsed in it.
    m_currency = Currencies::isSupported(currency) ? currency : kDefaultCurrency;
    const std::optional<qint64> amount = Money::parseExpressionMinor(amountText, m_currency);
    // A parsed amount is rewritten in plain form; unreadable text leaves the bill empty and
    // prefilled false.
    m_bill = amount ? Money::formatPlain(*amount, m_currency) : QString();
    m_prefilled = amount.has_value();
    // Every start resets to the minimum of two people, with one changed signal for all of it.
    m_people = kMinPeople;
    Q_EMIT changed();
}

void SplitBillModel::fewer()
{
    // At the limits, 2 people for fewer and 50 for more, nothing changes and nothing is emitted.
    if (!canFewer())
        return;
    --m_people;
    Q_EMIT changed();
}

void SplitBillModel::more()
{
    if (!canMore())
        return;
    ++m_people;
    Q_EMIT changed();
}

QString SplitBillModel::billLabel() const
{
    return QStringLiteral("Whole bill (") + m_currency + QStringLiteral(")");
}

QString SplitBillModel::symbol() const
{
    return Currencies::info(m_currency).symbol;
}

void SplitBillModel::setBill(const QString &bill)
{
    // The same text emits nothing, so writing back an unchanged value does not signal.
    if (m_bill == bill)
        return;
    m_bill = bill;
    Q_EMIT changed();
}

QString SplitBillModel::shareText() const
{
    const std::optional<qint64> share = shareMinor();
    return share ? QStringLiteral("Your share: ") + Money::format(*share, m_currency)
                 : QStringLiteral("Enter the whole bill");
}

std::optional<qint64> SplitBillModel::billMinor() const
{
    // The bill is parsed again on each call, so the share and canUse always follow the current
    // text.
    return Money::parseExpressionMinor(m_bill, m_currency);
}

std::optional<qint64> SplitBillModel::shareMinor() const
{
    const std::optional<qint64> bill = billMinor();
    return bill ? std::optional(shareOf(*bill, m_people)) : std::nullopt;
}

qint64 SplitBillModel::shareOf(qint64 billMinor, int people)
{
    // Ceiling division: 1000 among 3 gives (1000 + 2) / 3 = 334, and three parts of 334 cover the
    // bill. People at 0 or below return the whole bill.
    return people > 0 ? (billMinor + people - 1) / people : billMinor;
}

QString SplitBillModel::noteAfterSplit(int people, qint64 billMinor, const QString &currency,
                                       const QString &previousNote)
{
    // Matches only a split line at the very start of the note, up to and including its newline;
    // static, so it is compiled once.
    static const QRegularExpression earlierSplit(QStringLiteral("^Split \\d+ ways · bill [^\\n]*(\\n|$)"));
    QString rest = previousNote;
    // "Split 2 ways · bill ₹500.00\nDinner" leaves "Dinner", so the new note is the new split
    // line, a newline, then "Dinner".
    rest.remove(earlierSplit);
    QString note = QStringLiteral("Split %1 ways · bill ").arg(people) + Money::format(billMinor, currency);
    // A remainder that is only whitespace is dropped; any other remainder is kept untrimmed.
    if (!rest.trimmed().isEmpty())
        note += QLatin1Char('\n') + rest;
    return note;
}
