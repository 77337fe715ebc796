// SPDX-License-Identifier: GPL-3.0-or-later
#include "time/instant.h"

#include <gtest/gtest.h>

namespace {

// One input text and the UTC form it must be written back as.
struct IsoCase
{
    const char *text;
    const char *written; // nullptr: does not parse
};

class InstantParse : public ::testing::TestWithParam<IsoCase>
{
};

// Every accepted text is written back in UTC with a Z and at least millisecond precision.
TEST_P(InstantParse, ReadsAndWritesBack)
{
    const IsoCase c = GetParam();
    const auto parsed = Instant::parse(QString::fromUtf8(c.text));
    if (!c.written) {
        EXPECT_FALSE(parsed) << c.text;
        return;
    }
    ASSERT_TRUE(parsed) << c.text;
    EXPECT_EQ(parsed->toIsoString().toStdString(), c.written);
}

// Three fraction digits read as milliseconds and six as microseconds, a seventh is dropped, and
// none gives .000. Offsets are applied, with or without a colon: +05:30 moves 05:06 back to 23:36
// the previous day. Text without an offset is local time, so 10:00 in July is 09:00Z and a bare
// date is local midnight. Impossible dates, hour 24, an empty fraction, a wrong separator and
// trailing text are all rejected.
INSTANTIATE_TEST_SUITE_P(
    Texts, InstantParse,
    ::testing::Values(IsoCase{"2025-03-04T05:06:07.123Z", "2025-03-04T05:06:07.123Z"},
                      IsoCase{"2025-03-04T05:06:07.123456Z", "2025-03-04T05:06:07.123456Z"},
                      IsoCase{"2025-03-04T05:06:07.1234567Z", "2025-03-04T05:06:07.123456Z"},
                      IsoCase{"2025-03-04T05:06:07Z", "2025-03-04T05:06:07.000Z"},
                      IsoCase{"2025-03-04T05:06:07.5+05:30", "2025-03-03T23:36:07.500Z"},
                      IsoCase{"2025-03-04T05:06-0100", "2025-03-04T06:06:00.000Z"},
                      IsoCase{"1970-01-01T00:00:00.000Z", "1970-01-01T00:00:00.000Z"},
                      IsoCase{"1969-12-31T23:59:59.999Z", "1969-12-31T23:59:59.999Z"},
                      IsoCase{"2024-02-29T12:00:00Z", "2024-02-29T12:00:00.000Z"},
                      // Local time: the test binary runs in Europe/London (GMT in winter, BST in summer).
                      IsoCase{"2025-01-10T10:00:00", "2025-01-10T10:00:00.000Z"},
                      IsoCase{"2025-07-10T10:00:00", "2025-07-10T09:00:00.000Z"},
                      IsoCase{"2025-07-10", "2025-07-09T23:00:00.000Z"},
                      IsoCase{"2025-02-29T00:00:00Z", nullptr}, IsoCase{"2025-13-01T00:00:00Z", nullptr},
                      IsoCase{"2025-03-04T24:00:00Z", nullptr}, IsoCase{"2025-03-04T05:06:07.Z", nullptr},
                      IsoCase{"2025-03-04X05:06", nullptr}, IsoCase{"yesterday", nullptr},
                      IsoCase{"", nullptr}, IsoCase{"2025-03-04T05:06:07Zjunk", nullptr}));

// One microsecond later orders after. Converting to local time and back gives the same instant. −1
// µs reads as −1 ms, so milliseconds() rounds down rather than toward zero.
TEST(Instant, OrdersByTimeAndConvertsToQDateTime)
{
    const Instant a = *Instant::parse(u"2025-03-04T05:06:07.123Z");
    const Instant b = a.addMicroseconds(1);
    EXPECT_LT(a, b);
    EXPECT_EQ(a.toUtc().toString(Qt::ISODateWithMs), QStringLiteral("2025-03-04T05:06:07.123Z"));
    EXPECT_EQ(Instant::fromDateTime(a.toLocal()), a);
    EXPECT_EQ(Instant::fromMicroseconds(-1).milliseconds(), -1);
}

} // namespace
