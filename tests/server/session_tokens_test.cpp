// SPDX-License-Identifier: GPL-3.0-or-later
// Refresh token rotation, the grace window for a lost answer, reuse detection, expiry and logout.
#include "server_harness.h"

#include <gtest/gtest.h>

namespace {

class SessionTokensTest : public ::testing::TestWithParam<QString>
{
protected:
    ServerHarness h{GetParam()};

    HttpAnswer refresh(const QString &token) { return h.post("/auth/refresh", {{"refreshToken", token}}); }
};

TEST_P(SessionTokensTest, RotationGivesTheSameSuccessorWithinTheGraceWindowAndEndsTheFamilyAfter)
{
    const QJsonObject session = h.signUp("t@example.com");
    const QString original = session["refreshToken"].toString();

    const HttpAnswer rotated = refresh(original);
    ASSERT_EQ(rotated.status, 200);
    const QString next = rotated.json()["refreshToken"].toString();
    const QString nextAccess = rotated.json()["accessToken"].toString();
    EXPECT_NE(next, original);
    EXPECT_EQ(h.request("GET", "/me", {}, nextAccess).status, 200);

    // The answer was lost: the same token within 30 seconds gets the same successor.
    h.clock.advanceSeconds(29);
    EXPECT_EQ(refresh(original).json(), rotated.json());

    // Presented again later, the old token ends the whole session, successor included.
    h.clock.advanceSeconds(2);
    EXPECT_EQ(refresh(original).status, 401);
    EXPECT_EQ(refresh(next).errorCode(), "session_expired");
    EXPECT_EQ(h.request("GET", "/me", {}, nextAccess).status, 401);
}

TEST_P(SessionTokensTest, UnknownExpiredAndLoggedOutTokensAreRefused)
{
    EXPECT_EQ(refresh("not-a-token").status, 401);
    EXPECT_EQ(h.post("/auth/refresh", QJsonObject{}).status, 400);

    const QJsonObject a = h.signUp("u@example.com");
    // Access tokens are short-lived; the refresh token carries on.
    h.clock.advanceSeconds(16 * 60);
    EXPECT_EQ(h.request("GET", "/me", {}, a["accessToken"].toString()).status, 401);
    const HttpAnswer renewed = refresh(a["refreshToken"].toString());
    ASSERT_EQ(renewed.status, 200);
    EXPECT_EQ(h.request("GET", "/me", {}, renewed.json()["accessToken"].toString()).status, 200);

    h.clock.advanceSeconds(61LL * 24 * 3600);
    EXPECT_EQ(refresh(renewed.json()["refreshToken"].toString()).status, 401);

    const QJsonObject b = h.post("/auth/login", {{"email", "u@example.com"}, {"password", "password1"}}).json();
    const QJsonObject other = h.post("/auth/login", {{"email", "u@example.com"}, {"password", "password1"}}).json();
    EXPECT_EQ(h.post("/auth/logout", {{"refreshToken", b["refreshToken"]}}).status, 200);
    EXPECT_EQ(refresh(b["refreshToken"].toString()).status, 401);
    EXPECT_EQ(h.request("GET", "/me", {}, b["accessToken"].toString()).status, 401);
    // Other sessions of the account live on.
    EXPECT_EQ(h.request("GET", "/me", {}, other["accessToken"].toString()).status, 200);
}

INSTANTIATE_TEST_SUITE_P(Backends, SessionTokensTest, ::testing::ValuesIn(serverBackends().toVector()),
                         [](const auto &info) { return info.param.toStdString(); });

} // namespace
