// SPDX-License-Identifier: GPL-3.0-or-later
#include "single_instance.h"

#include <QLocalSocket>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>

namespace {
// A new random UUID on each call, so every instance under test gets a key that no other test uses.
QString freshKey()
{
    return QUuid::createUuid().toString();
}
} // namespace

TEST(SingleInstance, ALaterStartHandsItsLinksToTheFirst)
{
    const QString key = freshKey();
    SingleInstance first(key);
    // False here means no instance was already listening, so this one now listens; the spies are
    // attached afterwards.
    ASSERT_FALSE(first.handOffOrListen({}));
    QSignalSpy links(&first, &SingleInstance::linkReceived);
    QSignalSpy activations(&first, &SingleInstance::activated);

    SingleInstance second(key);
    const QStringList sent{QStringLiteral("kovani://add?text=Rs%20250%20debited"),
                           QStringLiteral("kovani://add?text=line%0Abreak")};
    // True means the links went to the running instance; its signals fire only while the event
    // loop runs, which is why the next line waits.
    EXPECT_TRUE(second.handOffOrListen(sent));
    // Links arrive in the order they were sent, and the whole hand-off raises activated once, not
    // once per link.
    ASSERT_TRUE(QTest::qWaitFor([&] { return links.size() == 2; }, 5000));
    EXPECT_EQ(links.at(0).first().toString(), sent.at(0));
    EXPECT_EQ(links.at(1).first().toString(), sent.at(1));
    EXPECT_EQ(activations.size(), 1);

    // A start without links still reaches the first one, which comes forward.
    SingleInstance third(key);
    EXPECT_TRUE(third.handOffOrListen({}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return activations.size() == 2; }, 5000));
    // The empty hand-off added no link.
    EXPECT_EQ(links.size(), 2);
}

TEST(SingleInstance, OtherKeysRunSideBySide)
{
    SingleInstance one(freshKey());
    SingleInstance other(freshKey());
    EXPECT_FALSE(one.handOffOrListen({}));
    EXPECT_FALSE(other.handOffOrListen({}));
    // Different keys give different socket names, so neither instance finds the other.
    EXPECT_NE(one.socketName(), other.socketName());
}

TEST(SingleInstance, AnOversizedMessageIsDropped)
{
    const QString key = freshKey();
    SingleInstance first(key);
    ASSERT_FALSE(first.handOffOrListen({}));
    QSignalSpy links(&first, &SingleInstance::linkReceived);
    // A raw socket writes straight to the listener without going through handOffOrListen, so only
    // the size limit is exercised.
    QLocalSocket peer;
    peer.connectToServer(first.socketName());
    ASSERT_TRUE(peer.waitForConnected(2000));
    // The message is 1024 bytes past kMaxMessageBytes, so the listener has to drop it rather than
    // take any link from it.
    peer.write(QByteArray(SingleInstance::kMaxMessageBytes + 1024, 'x'));
    peer.waitForBytesWritten(2000);
    // No signal is expected, so there is nothing to wait for; a fixed 300 ms pause gives the
    // listener time to read and reject the data.
    QTest::qWait(300);
    EXPECT_TRUE(links.isEmpty());
}

TEST(SingleInstance, OnlyOurLinksAreHandedOn)
{
    // The scheme matches regardless of case, flags and other schemes are left out, and the order
    // of the input is kept.
    EXPECT_EQ(SingleInstance::linksIn({QStringLiteral("--self-test"), QStringLiteral("kovani://add?text=x"),
                                       QStringLiteral("KOVANI://add?text=y"), QStringLiteral("https://x")}),
              (QStringList{QStringLiteral("kovani://add?text=x"), QStringLiteral("KOVANI://add?text=y")}));
}
