// SPDX-License-Identifier: GPL-3.0-or-later
#include "util/text_match.h"

#include <gtest/gtest.h>

// Matching compares content and length, not the buffer: a three-character view into "INRX" matches
// "INR", the whole buffer does not, and the view still matches after that.
TEST(TextMatch, EqualTextsMatchWhateverBufferHoldsThem)
{
    const QString shared = QStringLiteral("INRX");
    const QString prefix = QString::fromRawData(shared.constData(), 3); // "INR" in the same buffer
    TextMatch inr(QStringLiteral("INR"));
    EXPECT_TRUE(inr(prefix));
    EXPECT_FALSE(inr(shared)) << "the buffer of a match, but a longer text";
    EXPECT_TRUE(inr(QString(QLatin1String("INR"))));
    EXPECT_TRUE(inr(prefix));
    EXPECT_FALSE(inr(QStringLiteral("USD")));
    EXPECT_FALSE(inr(QString()));
}
