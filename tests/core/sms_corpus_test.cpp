// SPDX-License-Identifier: GPL-3.0-or-later
// Replays the fuzzing corpus of the message parser: every input must parse without a
// fault and give results that keep the parser's promises.
#include "sms_parse_check.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(SmsCorpus, EveryInputKeepsTheParsersPromises)
{
    const QDir dir(QStringLiteral(KOVANI_SMS_CORPUS));
    const QStringList names = dir.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(names.isEmpty()) << KOVANI_SMS_CORPUS;
    for (const QString &name : names) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_TRUE(SmsParseCheck::holdsUp(f.readAll())) << name.toStdString();
    }
}

TEST(SmsCorpus, RealisticMessagesAreRead)
{
    QFile f(QDir(QStringLiteral(KOVANI_SMS_CORPUS)).filePath(QStringLiteral("bank_messages.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<ParsedSms> all = SmsParser::parseAll(QString::fromUtf8(f.readAll()));
    ASSERT_EQ(all.size(), 4);
    EXPECT_EQ(all.at(0).merchant, QStringLiteral("Swiggy"));
    EXPECT_EQ(all.at(1).merchant, QStringLiteral("Acme Solutions Pvt Ltd"));
    EXPECT_EQ(all.at(1).date, QDate(2025, 4, 1));
    EXPECT_EQ(all.at(2).currency, QStringLiteral("USD"));
    EXPECT_EQ(all.at(3).type, TransactionType::refund);
}

} // namespace
