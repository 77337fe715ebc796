// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ledger_document.h"
#include "records/record_error.h"

#include <gtest/gtest.h>

namespace {

// A minimal wallet with id w1. kTx points at it through walletId, so a document holding both
// passes the check that the wallet-less case below fails.
const QString kWallet = QStringLiteral(R"({"id":"w1","name":"Cash","currency":"INR"})");
const QString kTx = QStringLiteral(R"({"id":"t1","walletId":"w1","type":"expense","amountMinor":500,)"
                                   R"("currency":"INR","categoryId":"food","merchant":"Cafe","occurredAt":"2025-01-01T10:00:00Z"})");

// Builds a whole ledger document from raw JSON fragments, with budgets and goals left empty.
// activeWallet is spliced in verbatim and defaults to the JSON literal null, so a caller that sets
// it must pass a quoted string such as "w1".
QString document(const QString &wallets, const QString &transactions, const QString &active = QStringLiteral("null"))
{
    return QStringLiteral(R"({"wallets":[%1],"transactions":[%2],"budgets":[],"goals":[],"activeWallet":%3})")
        .arg(wallets, transactions, active);
}

TEST(LedgerDocument, RoundTrips)
{
    const LedgerDocument doc = LedgerDocument::fromJsonText(document(kWallet, kTx, QStringLiteral("\"w1\"")));
    ASSERT_EQ(doc.transactions.size(), 1);
    EXPECT_EQ(doc.activeWallet, QStringLiteral("w1"));
    // Writing, reading the output back and writing again must give the same text.
    const LedgerDocument again = LedgerDocument::fromJsonText(doc.toJsonText());
    EXPECT_EQ(again.toJsonText(), doc.toJsonText());
}

TEST(LedgerDocument, NamesListAndIndexOfTheFirstBadRecord)
{
    // A second transaction with a fresh id t2 and an amount of -5. Its only fault is the negative
    // amount, so the error must name its position, transactions[1].
    const QString badAmount = QString(kTx).replace(QLatin1String("\"t1\""), QLatin1String("\"t2\""))
                                  .replace(QLatin1String("500"), QLatin1String("-5"));
    const struct
    {
        QString text;
        const char *mentions;
    } cases[] = {
        {document(kWallet, kTx + u',' + badAmount), "transactions[1]"},
        {document(kWallet, kTx + u',' + kTx), "appears twice"},
        {document(QString(kWallet).replace(QLatin1String("INR"), QLatin1String("XXX")), QString()), "wallets[0]"},
        {document(QString(kWallet).replace(QLatin1String("\"w1\""), QLatin1String("\"../w\"")), QString()), "wallets[0]"},
        {document(QString(), kTx), "transactions[0]: wallet w1 is not in the backup"},
        {QStringLiteral("[]"), "not a JSON object"},
        {QStringLiteral("{\"wallets\": 3}"), "wallets is not a list"},
        {QStringLiteral("{"), "not valid JSON"},
    };
    // Every case must throw RecordError with the expected fragment in its message. A document that
    // is returned instead is reported as a failure together with the text that was accepted.
    for (const auto &c : cases) {
        try {
            (void)LedgerDocument::fromJsonText(c.text);
            ADD_FAILURE() << "accepted " << c.text.toStdString();
        } catch (const RecordError &e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
}

TEST(LedgerDocument, ReadsTransactionArrays)
{
    EXPECT_EQ(readTransactionArray(u'[' + kTx + u']').size(), 1);
    // An object where a list is expected is rejected rather than read as an empty list.
    EXPECT_THROW((void)readTransactionArray(QStringLiteral("{}")), RecordError);
}

} // namespace
