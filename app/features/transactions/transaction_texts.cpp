// SPDX-License-Identifier: GPL-3.0-or-later
#include "transaction_texts.h"

#include "analytics/ledger_summary.h"
#include "categories/categories.h"
#include "money/currencies.h"
#include "money/money.h"

#include <QColor>
#include <QLocale>
#include <QStringList>

namespace TransactionTexts {
namespace {

const QLocale &english()
{
    // A fixed US English locale, so dates and times read the same whatever the system locale is.
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

const QString kJoin = QStringLiteral(" · ");

} // namespace

QString money(qint64 minor, const QString &code, bool showSign)
{
    if (Currencies::isSupported(code))
        return Money::format(minor, code, showSign);
    // A typographic minus, not a hyphen. Zero never gets a sign, and "+" only appears with
    // showSign; for example -1234 in an unknown code "XYZ" reads "−1234 XYZ".
    const QString sign = minor < 0 ? QStringLiteral("−") : (showSign && minor > 0 ? QStringLiteral("+") : QString());
    return sign + QString::number(qAbs(minor)) + QLatin1Char(' ') + code;
}

QString countText(qint64 count)
{
    // Only exactly one is singular, so zero reads "0 transactions".
    return QString::number(count) + (count == 1 ? QStringLiteral(" transaction") : QStringLiteral(" transactions"));
}

QString dayLabel(QDate day, QDate today)
{
    if (day == today)
        return QStringLiteral("Today");
    if (day == today.addDays(-1))
        return QStringLiteral("Yesterday");
    // Dates after today are not special-cased and fall through to the full date.
    return english().toString(day, QStringLiteral("dddd, MMMM d, yyyy"));
}

QString shortDate(QDate day)
{
    return english().toString(day, QStringLiteral("MMM d"));
}

QString rowDetail(const Transaction &t)
{
    const QDateTime local = t.occurredAt.toLocal();
    return Categories::byId(t.categoryId).label + kJoin + shortDate(local.date()) + QLatin1Char(' ')
        + english().toString(local.time(), QStringLiteral("h:mm AP"));
}

QString amountText(const Transaction &t)
{
    // Only expenses are negated; with showSign on, an expense reads with a minus and income or a
    // refund with a plus.
    const qint64 signedAmount = t.type == TransactionType::expense ? -t.amountMinor : t.amountMinor;
    return money(signedAmount, t.currency, true);
}

QString amountTone(const Transaction &t)
{
    // The theme names its finance colours after the types.
    return TransactionTypes::jsonText(t.type);
}

QString totalsLine(const LedgerSummary &summary, qint64 count, const QString &currency)
{
    QStringList parts{countText(count)};
    // Net spend is shown whenever there is spending or a refund, so refunds alone give a negative
    // "Spent" figure.
    if (summary.spent() > 0 || summary.refunds() > 0)
        parts << QStringLiteral("Spent ") + money(summary.netSpend(), currency);
    if (summary.income() > 0)
        parts << QStringLiteral("Income ") + money(summary.income(), currency);
    // Any non-zero invested figure appears, negative ones included.
    if (summary.invested() != 0)
        parts << QStringLiteral("Saved ") + money(summary.invested(), currency);
    return parts.join(kJoin);
}

DayTotal dayTotal(const LedgerSummary &summary, qint64 count, const QString &currency)
{
    QStringList parts{countText(count)};
    if (summary.income() > 0)
        parts << QStringLiteral("+") + money(summary.income(), currency) + QStringLiteral(" in");
    if (summary.invested() != 0)
        parts << money(summary.invested(), currency) + QStringLiteral(" invested");

    const qint64 net = summary.netSpend();
    // The tone starts as "onSurface" and only a positive net spend turns it to "expense".
    DayTotal total{parts.join(kJoin), {}, QStringLiteral("onSurface")};
    // For example a net spend of 25000 minor units shows a minus before the formatted amount, and
    // -50000 shows "+" before the formatted 50000, keeping the "onSurface" tone.
    if (net > 0) {
        total.amount = QStringLiteral("−") + money(net, currency);
        total.tone = QStringLiteral("expense");
    } else if (net < 0) {
        total.amount = QStringLiteral("+") + money(-net, currency);
    } else {
        total.amount = money(0, currency);
    }
    return total;
}

} // namespace TransactionTexts
