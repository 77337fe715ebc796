// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/record_checks.h"
#include "records/uuid.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

// Each of 2000 fresh ids must have the version 4 form, pass the id check and differ from all
// others.
TEST(NewUuid, IsVersion4LowerCaseAndUnique)
{
    // Lower-case hex in 8-4-4-4-12 groups, a 4 opening the third group and 8, 9, a or b opening
    // the fourth.
    static const QRegularExpression form(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
    QSet<QString> seen;
    for (int i = 0; i < 2000; ++i) {
        const QString id = newUuid();
        ASSERT_TRUE(form.match(id).hasMatch()) << id.toStdString();
        ASSERT_TRUE(RecordChecks::isSafeId(id));
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 2000);
}

TEST(RecordChecks, SafeIds)
{
    for (const char *ok : {"a", "abc-DEF_123", "0123456789012345678901234567890123456789012345678901234567890123"})
        EXPECT_TRUE(RecordChecks::isSafeId(QString::fromLatin1(ok))) << ok;
    // Fails on emptiness, a slash, backslash, dot, space or non-ASCII letter, and on 65
    // characters, one more than the longest passing id.
    for (const char *bad : {"", "../x", "a/b", "a\\b", "a.b", "a b", "é",
                            "01234567890123456789012345678901234567890123456789012345678901234"})
        EXPECT_FALSE(RecordChecks::isSafeId(QString::fromUtf8(bad))) << bad;
}
