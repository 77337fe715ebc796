// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/transactions_csv.h"

#include "categories/categories.h"
#include "export/counted_as.h"
#include "money/money.h"
#include "time/local_offsets.h"

#include <algorithm>

namespace {

const QString kHeader =
    QStringLiteral("Date,Time,Type,Counted as,Category,Payee,Amount,Currency,Note,Wallet\r\n");

// True when a cell starts with a character that spreadsheets read as the start of a formula, or
// with a tab or carriage return; an empty cell never matches.
bool looksLikeFormula(QStringView text)
{
    if (text.isEmpty())
        return false;
    const QChar first = text.front();
    return first == u'=' || first == u'+' || first == u'-' || first == u'@' || first == u'\t' || first == u'\r';
}

// Only a double quote, comma, CR or LF forces quoting; leading spaces and other characters pass
// unquoted.
bool needsQuotes(QStringView text)
{
    for (const QChar c : text) {
        if (c == u'"' || c == u',' || c == u'\r' || c == u'\n')
            return true;
    }
    return false;
}

// The apostrophe goes inside the opening quote, so =A1,B becomes "'=A1,B" and =A1 alone becomes
// '=A1. Doubling every inner quote keeps a quoted cell as one field: a"b becomes "a""b".
void appendCell(QString &out, QStringView text)
{
    const bool quoted = needsQuotes(text);
    if (quoted)
        out += u'"';
    if (looksLikeFormula(text))
        out += u'\'';
    if (!quoted) {
        out += text;
    } else {
        for (const QChar c : text) {
            if (c == u'"')
                out += u'"';
            out += c;
        }
        out += u'"';
    }
}

// Expects 0 to 99, e.g. 7 becomes "07".
void appendTwoDigits(QString &out, int value)
{
    out += QChar(u'0' + value / 10);
    out += QChar(u'0' + value % 10);
}

} // namespace

QString buildTransactionsCsv(const QList<Transaction> &transactions, const QHash<QString, QString> &walletNames)
{
    QList<const Transaction *> rows;
    rows.reserve(transactions.size());
    // The span is set only from live rows, so deleted transactions never widen the zone lookup.
    Instant first, last;
    for (const Transaction &t : transactions) {
        if (t.deleted)
            continue;
        if (rows.isEmpty() || t.occurredAt < first)
            first = t.occurredAt;
        if (rows.isEmpty() || t.occurredAt > last)
            last = t.occurredAt;
        rows.append(&t);
    }
    // The stable sort keeps the input order of transactions that share an instant.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Transaction *a, const Transaction *b) { return a->occurredAt < b->occurredAt; });

    // One zone lookup for the whole span instead of a conversion per line.
    const LocalOffsets local(first, last);
    QString out;
    // 96 characters per line is a capacity guess; the string still grows when lines are longer.
    out.reserve(kHeader.size() + rows.size() * 96);
    out += kHeader;
    for (const Transaction *t : rows) {
        const QDate date = local.dateOf(t->occurredAt);
        const QTime time = local.timeOf(t->occurredAt);
        // The year is zero-padded to four digits, so the dates sort as text, e.g. 2025-03-07.
        out += QString::number(date.year()).rightJustified(4, u'0');
        out += u'-';
        appendTwoDigits(out, date.month());
        out += u'-';
        appendTwoDigits(out, date.day());
        out += u',';
        appendTwoDigits(out, time.hour());
        out += u':';
        appendTwoDigits(out, time.minute());
        out += u',';
        out += transactionTypeLabel(t->type);
        out += u',';
        out += countedAsLabel(*t);
        out += u',';
        appendCell(out, Categories::byId(t->categoryId).label);
        out += u',';
        appendCell(out, t->merchant);
        out += u',';
        // Expenses get a minus sign in front of the formatted amount, so an expense of 20.00 reads
        // -20.00 while other types stay unsigned.
        if (t->type == TransactionType::expense)
            out += u'-';
        out += Money::formatPlain(t->amountMinor, t->currency);
        out += u',';
        out += t->currency;
        out += u',';
        appendCell(out, t->note);
        out += u',';
        // An unknown wallet id gives an empty cell, because QHash::value returns a default
        // QString.
        appendCell(out, walletNames.value(t->walletId));
        out += QLatin1String("\r\n");
    }
    return out;
}
