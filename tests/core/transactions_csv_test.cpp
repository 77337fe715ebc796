// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/transactions_csv.h"

#include <gtest/gtest.h>

namespace {

Transaction expense(const QString &merchant, const QString &note = {})
{
    Transaction t;
    t.id = QStringLiteral("t");
    t.walletId = QStringLiteral("w");
    t.amountMinor = 100;
    t.currency = QStringLiteral("USD");
    t.categoryId = QStringLiteral("shopping");
    t.merchant = merchant;
    t.note = note;
    t.occurredAt = *Instant::parse(u"2025-03-05T13:04:00");
    return t;
}

// The line of one transaction, without the header and the line end.
QString line(const Transaction &t, const QHash<QString, QString> &wallets = {})
{
    const QString csv = buildTransactionsCsv({t}, wallets);
    return csv.section(QStringLiteral("\r\n"), 1, 1);
}

// Text cells a spreadsheet could run as a formula get a leading quote; quoting is
// decided after that, on the text as written.
TEST(TransactionsCsv, GuardsAndQuotesTextCells)
{
    const std::pair<const char *, const char *> payees[] = {
        {"=SUM(A1)", "'=SUM(A1)"},
        {"+44 20 7946", "'+44 20 7946"},
        {"@home", "'@home"},
        {"\tTab", "'\tTab"},
        {"=HYPERLINK(\"x\",\"y\")", "\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\""},
        {"Smith, John", "\"Smith, John\""},
        {"Two\nlines", "\"Two\nlines\""},
        {"Plain", "Plain"},
    };
    for (const auto &[payee, cell] : payees) {
        EXPECT_EQ(line(expense(QString::fromUtf8(payee))),
                  QStringLiteral("2025-03-05,13:04,Expense,Spending,Shopping,%1,-1.00,USD,,").arg(QString::fromUtf8(cell)))
            << payee;
    }
    EXPECT_EQ(line(expense(QStringLiteral("Shop"), QStringLiteral("-5 off")), {{QStringLiteral("w"), QStringLiteral("=Main")}}),
              QStringLiteral("2025-03-05,13:04,Expense,Spending,Shopping,Shop,-1.00,USD,'-5 off,'=Main"));
}

TEST(TransactionsCsv, OldestFirstWithoutDeletedRecords)
{
    Transaction newer = expense(QStringLiteral("Newer"));
    newer.occurredAt = *Instant::parse(u"2025-03-06T08:00:00");
    Transaction gone = expense(QStringLiteral("Gone"));
    gone.deleted = true;
    const QString csv = buildTransactionsCsv({newer, gone, expense(QStringLiteral("Older"))}, {});
    const QStringList lines = csv.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 4); // header, two lines, and the empty rest after the last CR LF
    EXPECT_TRUE(lines.at(1).contains(QLatin1String("Older")));
    EXPECT_TRUE(lines.at(2).contains(QLatin1String("Newer")));
    EXPECT_TRUE(lines.at(3).isEmpty());
}

} // namespace
