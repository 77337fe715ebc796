// SPDX-License-Identifier: GPL-3.0-or-later
#include "account/device_headers.h"
#include "persistence/memory_preference_store.h"

#include <QUuid>

#include <gtest/gtest.h>

TEST(DeviceHeaders, IdentifierIsMadeOnceAndKept)
{
    MemoryPreferenceStore prefs;
    const ApiClient::Headers first = DeviceHeaders::headers(prefs);
    ASSERT_EQ(first.size(), 2);
    EXPECT_EQ(first[0].first, QByteArray("X-Kovani-Device"));
    EXPECT_FALSE(QUuid::fromString(QString::fromLatin1(first[0].second)).isNull());
    EXPECT_EQ(first[1], std::make_pair(QByteArray("X-Kovani-Device-Name"), QByteArray("Linux%20PC")));

    // Another run over the same preferences sends the same identifier.
    MemoryPreferenceStore later;
    later.seed(QString(DeviceHeaders::kDeviceIdKey), prefs.text(DeviceHeaders::kDeviceIdKey).value());
    EXPECT_EQ(DeviceHeaders::headers(later)[0].second, first[0].second);
    // A damaged entry is replaced rather than sent.
    later.seed(QString(DeviceHeaders::kDeviceIdKey), QStringLiteral("not an id"));
    EXPECT_NE(DeviceHeaders::deviceId(later), QStringLiteral("not an id"));
}
