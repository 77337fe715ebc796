// SPDX-License-Identifier: GPL-3.0-or-later
#include "share/share_receiver.h"

#include <gtest/gtest.h>

namespace {

TEST(ShareReceiver, ReadsTheMessageOfAnAddLink)
{
    // The scheme and host are matched without regard to case, and only the add host is accepted.
    // The text parameter is percent-decoded with + read as a space (%2B gives a literal plus),
    // then trimmed while inner newlines are kept. A blank or missing text gives none.
    const struct
    {
        const char *uri;
        std::optional<QString> text;
    } cases[] = {
        {"kovani://add?text=Rs%20250%20debited%20at%20Cafe", QStringLiteral("Rs 250 debited at Cafe")},
        {"kovani://add?text=Rs+250+debited%2B%26+more&x=1", QStringLiteral("Rs 250 debited+& more")},
        {"kovani://add?from=bank&text=%20%0A%20Rs%205%0Aspent%20", QStringLiteral("Rs 5\nspent")},
        {"kovani://add?text=%E2%82%B9%20900", QStringLiteral("\u20B9 900")},
        {"KOVANI://ADD?text=Rs%205", QStringLiteral("Rs 5")},
        {"kovani://add?text=%20%20", std::nullopt},
        {"kovani://add?text=", std::nullopt},
        {"kovani://add", std::nullopt},
        {"kovani://add?message=Rs%205", std::nullopt},
        {"kovani://open?text=Rs%205", std::nullopt},
        {"https://add?text=Rs%205", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ShareReceiver::textFromUri(QUrl(QString::fromUtf8(c.uri))), c.text) << c.uri;
}

TEST(ShareReceiver, DropsTheSameTextRepeatedWithinTenSeconds)
{
    // A fixed clock lets the test step time by exact amounts.
    FixedClock clock(Instant::fromMilliseconds(1'700'000'000'000));
    QStringList delivered;
    ShareReceiver receiver([&](const QString &text) { delivered.append(text); }, &clock);

    // Trace: the link delivers "Rs 5 spent" at the start. At 9999 ms the same text is dropped, "Rs
    // 6 spent" passes, then "Rs 5 spent" passes because it differs from the last delivered text.
    receiver.deliverLink(QUrl(QStringLiteral("kovani://add?text=Rs%205%20spent")));
    clock.advanceMilliseconds(9'999);
    receiver.handleCall(QStringLiteral("text"), QStringLiteral("Rs 5 spent")); // the same share, reported twice
    receiver.handleCall(QStringLiteral("text"), QStringLiteral("Rs 6 spent"));
    receiver.handleCall(QStringLiteral("text"), QStringLiteral("Rs 5 spent")); // different from the last one
    // The same text again, but now outside the window, so it is delivered.
    clock.advanceMilliseconds(10'000);
    receiver.deliver(QStringLiteral("Rs 5 spent"));
    // Only the "text" key is acted on; a different key, a non-string value and a blank link are
    // all ignored.
    receiver.handleCall(QStringLiteral("initialText"), QStringLiteral("Rs 7 spent"));
    receiver.handleCall(QStringLiteral("text"), 7);
    receiver.deliverLink(QUrl(QStringLiteral("kovani://add?text=%20")));

    EXPECT_EQ(delivered, (QStringList{QStringLiteral("Rs 5 spent"), QStringLiteral("Rs 6 spent"),
                                      QStringLiteral("Rs 5 spent"), QStringLiteral("Rs 5 spent")}));
}

} // namespace
