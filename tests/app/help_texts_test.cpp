// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/help/help_faq.h"
#include "features/help/help_topic.h"

#include <gtest/gtest.h>

TEST(HelpTopic, EveryTopicHasATooltipAndTwoParagraphs)
{
    struct Case { int topic; QString tooltip; };
    const Case cases[] = {
        {HelpTopic::Wallets, QStringLiteral("About wallets")},
        {HelpTopic::Budgets, QStringLiteral("About budgets")},
        {HelpTopic::Sync, QStringLiteral("About sync and offline use")},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(HelpTopic::tooltip(c.topic), c.tooltip);
        // Splitting each body on blank lines must give exactly two paragraphs, each non-empty and
        // free of single line breaks; the topic number is printed on failure.
        const QStringList paragraphs = HelpTopic::body(c.topic).split(QStringLiteral("\n\n"));
        EXPECT_EQ(paragraphs.size(), 2) << c.topic;
        for (const QString &p : paragraphs)
            EXPECT_FALSE(p.trimmed().isEmpty() || p.contains(u'\n')) << c.topic;
    }
}

// Values outside the topic list get an empty title, body and tooltip rather than an error.
TEST(HelpTopic, AValueOutsideTheListHasNoText)
{
    EXPECT_TRUE(HelpTopic::title(7).isEmpty());
    EXPECT_TRUE(HelpTopic::body(-1).isEmpty());
    EXPECT_TRUE(HelpTopic::tooltip(3).isEmpty());
}

// The line is a fixed request with the version and the build flavour in brackets.
TEST(HelpFaq, VersionLineNamesVersionAndFlavour)
{
    EXPECT_EQ(HelpFaq::versionLine(QStringLiteral("0.1.0"), QStringLiteral("production")),
              QStringLiteral("When you write to us, include the version: Kovani 0.1.0 (production)."));
}
