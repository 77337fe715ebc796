// SPDX-License-Identifier: GPL-3.0-or-later
// The account service client against a small in-test HTTP peer: headers, bodies, decoding,
// the error table, the time limit and the one shared refresh.
#include "api/api_address.h"
#include "api/api_client.h"
#include "await_task.h"
#include "test_http_peer.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>

#include <gtest/gtest.h>

namespace {

using Answer = TestHttpPeer::Answer;

// Supplies the device headers for each request as a coroutine; the test expects them to reach the
// server unchanged, the already percent-encoded name included.
QCoro::Task<ApiClient::Headers> deviceHeaders()
{
    co_return ApiClient::Headers{{"X-Kovani-Device", "device-1"}, {"X-Kovani-Device-Name", "Linux%20PC"}};
}

// Runs a call to its end and gives back the exception it raised, if any.
template<typename Task>
std::optional<ApiException> failureOf(Task &&task)
{
    // awaitTask drives the task to its end. Only ApiException is caught, so any other exception
    // still fails the test.
    try {
        awaitTask(std::forward<Task>(task));
    } catch (const ApiException &e) {
        return e;
    }
    return std::nullopt;
}

class ApiClientTest : public ::testing::Test
{
protected:
    // Each call replaces the peer and builds a new client against its address, so a case can
    // change what the server does. The old client goes with its tokens.
    void serve(TestHttpPeer::Handler handler)
    {
        peer = std::make_unique<TestHttpPeer>(std::move(handler));
        client = std::make_unique<ApiClient>(&network, peer->baseAddress(), deviceHeaders);
    }

    // The manager is declared before peer and client, so it is destroyed after the client that
    // holds a pointer to it.
    QNetworkAccessManager network;
    std::unique_ptr<TestHttpPeer> peer;
    std::unique_ptr<ApiClient> client;
};

TEST_F(ApiClientTest, SendsTheHeadersAndBodiesEachMethodCalls)
{
    // The answer is the same for every path; the test examines what was sent, not what came back.
    serve([](const TestHttpPeer::Request &) { return Answer{200, R"({"ok":true})"}; });
    client->setTokens(QStringLiteral("access-1"), QStringLiteral("refresh-1"));
    EXPECT_TRUE(awaitTask(client->get(QStringLiteral("/me")))["ok"].toBool());
    awaitTask(client->remove(QStringLiteral("/me/avatar")));
    awaitTask(client->post(QStringLiteral("/auth/login"), {{"email", "a@b.c"}}));

    const auto &r = peer->requests();
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0].method, "GET");
    // The recorded path carries the base address's /api/v1 prefix in front of the call's own path.
    EXPECT_EQ(r[0].path, "/api/v1/me");
    EXPECT_TRUE(r[0].body.isEmpty());
    // Header names are looked up in lower case, and even a bodiless GET carries a JSON content
    // type.
    EXPECT_EQ(r[0].headers.value("content-type"), "application/json");
    EXPECT_EQ(r[0].headers.value("accept"), "application/json");
    EXPECT_EQ(r[0].headers.value("x-kovani-device"), "device-1");
    EXPECT_EQ(r[0].headers.value("x-kovani-device-name"), "Linux%20PC");
    EXPECT_EQ(r[0].headers.value("authorization"), "Bearer access-1");
    EXPECT_EQ(r[1].method, "DELETE");
    // A DELETE still sends a body: an empty JSON object.
    EXPECT_EQ(r[1].body, "{}");
    // Unauthenticated by default: no token goes to the sign-in endpoints.
    EXPECT_FALSE(r[2].headers.contains("authorization"));
    EXPECT_EQ(QJsonDocument::fromJson(r[2].body).object()["email"].toString(), "a@b.c");
}

TEST_F(ApiClientTest, TurnsEveryFailureIntoTheErrorTable)
{
    struct Case {
        Answer answer;
        int status;
        const char *code;
        const char *message;
        std::optional<QString> devCode;
    };
    // Each case gives the peer's answer and the exception fields expected. A well-formed error
    // object gives its code and message. A non-JSON body, or an "error" that is not an object,
    // falls back to "http_" plus the status and the generic message. A devCode present makes
    // needsEmailCode true.
    const Case cases[] = {
        {{403, R"({"error":{"code":"email_not_verified","message":"Verify first.","devCode":"123456"}})"}, 403,
         "email_not_verified", "Verify first.", QStringLiteral("123456")},
        {{401, R"({"error":{"code":"invalid_credentials","message":"Wrong."}})"}, 401, "invalid_credentials", "Wrong.",
         std::nullopt},
        {{500, "<html>oops</html>", 0, false, "text/html"}, 500, "http_500", "Something went wrong. Please try again.",
         std::nullopt},
        {{502, R"({"error":"not an object"})"}, 502, "http_502", "Something went wrong. Please try again.", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        // serve builds a new client too, so each case starts with no tokens and the same answer
        // for every path.
        serve([&](const TestHttpPeer::Request &) { return c.answer; });
        const auto e = failureOf(client->post(QStringLiteral("/auth/login"), {}));
        ASSERT_TRUE(e);
        EXPECT_EQ(e->status(), c.status);
        EXPECT_EQ(e->code(), c.code);
        EXPECT_EQ(e->message(), c.message);
        EXPECT_EQ(e->devCode(), c.devCode);
        EXPECT_EQ(e->needsEmailCode(), c.devCode.has_value());
        // An HTTP answer, even a 5xx, is not offline; only the no-answer cases below are.
        EXPECT_FALSE(e->isOffline());
    }
    // A 2xx body that is not an object reads as an empty object.
    serve([](const TestHttpPeer::Request &) { return Answer{200, "[1,2]"}; });
    EXPECT_TRUE(awaitTask(client->get(QStringLiteral("/me"), false)).isEmpty());
    // A status of 0 alone does not make an exception offline, as biometric_failed shows.
    EXPECT_FALSE(ApiException(0, "biometric_failed", "x").isOffline());
    EXPECT_EQ(ApiException(401, "invalid_credentials", "Wrong.").toString(), "ApiException(401, invalid_credentials): Wrong.");
}

TEST_F(ApiClientTest, NoAnswerInTimeAndNoServerAreOffline)
{
    // The peer does not answer within the 300 ms limit, so the call ends as a timeout.
    serve([](const TestHttpPeer::Request &) { return Answer{200, "{}", 0, true}; });
    client->setTimeoutMs(300);
    auto e = failureOf(client->get(QStringLiteral("/me"), false));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->code(), "timeout");
    EXPECT_EQ(e->message(), "The server took too long to respond.");
    EXPECT_TRUE(e->isOffline());

    // Nothing answers on loopback port 1, so the connection fails and the error is "offline", not
    // "timeout".
    ApiClient nowhere(&network, QStringLiteral("http://127.0.0.1:1/api/v1"), deviceHeaders);
    e = failureOf(nowhere.get(QStringLiteral("/me"), false));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->code(), "offline");
    EXPECT_EQ(e->message(), QStringLiteral("Can\u2019t reach the server. Check your connection."));
    EXPECT_TRUE(e->isOffline());
}

TEST_F(ApiClientTest, ManyRequestsThatGet401ShareOneRefreshAndRetryOnce)
{
    // Ordinary requests pass only with access-2, so every first attempt with access-1 gets 401.
    // The refresh answer is held back 100 ms so that all three 401s arrive while it is pending.
    serve([](const TestHttpPeer::Request &r) {
        if (r.path.endsWith("/auth/refresh"))
            return Answer{200, R"({"accessToken":"access-2","refreshToken":"refresh-2"})", 100};
        return r.headers.value("authorization") == "Bearer access-2" ? Answer{200, R"({"ok":true})"}
                                                                      : Answer{401, "{}"};
    });
    QStringList persisted;
    client->setOnRefreshToken([&](const QString &t) { persisted.append(t); });
    client->setTokens(QStringLiteral("access-1"), QStringLiteral("refresh-1"));
    // All three calls are made before any is awaited, so their 401s overlap.
    auto a = client->get(QStringLiteral("/me"));
    auto b = client->get(QStringLiteral("/sync"));
    auto c = client->get(QStringLiteral("/me/x"));
    EXPECT_TRUE(awaitTask(std::move(a))["ok"].toBool());
    EXPECT_TRUE(awaitTask(std::move(b))["ok"].toBool());
    EXPECT_TRUE(awaitTask(std::move(c))["ok"].toBool());
    // One refresh serves all three failures. It is the fourth request, after the three failed
    // GETs, and it sends the original refresh-1.
    EXPECT_EQ(peer->count("/auth/refresh"), 1);
    EXPECT_EQ(QJsonDocument::fromJson(peer->requests()[3].body).object()["refreshToken"].toString(), "refresh-1");
    // The rotated refresh token is handed to the callback exactly once.
    EXPECT_EQ(persisted, QStringList{"refresh-2"});
    EXPECT_EQ(client->refreshToken(), QStringLiteral("refresh-2"));
}

TEST_F(ApiClientTest, WithOnlyARefreshTokenTheFirstCallRefreshesFirst)
{
    serve([](const TestHttpPeer::Request &r) {
        if (r.path.endsWith("/auth/refresh"))
            return Answer{200, R"({"accessToken":"access-2","refreshToken":"refresh-2"})"};
        return Answer{200, R"({"user":{}})"};
    });
    // With only a refresh token, the client refreshes before sending anything. The peer sees the
    // refresh first and the GET once, already carrying access-2.
    client->setTokens(std::nullopt, QStringLiteral("refresh-1"));
    awaitTask(client->get(QStringLiteral("/me")));
    ASSERT_EQ(peer->requests().size(), 2);
    EXPECT_TRUE(peer->requests()[0].path.endsWith("/auth/refresh"));
    EXPECT_EQ(peer->requests()[1].headers.value("authorization"), "Bearer access-2");
}

TEST_F(ApiClientTest, A401AfterASuccessfulRefreshIsRaisedWithoutAThirdAttempt)
{
    serve([](const TestHttpPeer::Request &r) {
        if (r.path.endsWith("/auth/refresh"))
            return Answer{200, R"({"accessToken":"access-2","refreshToken":"refresh-2"})"};
        return Answer{401, R"({"error":{"code":"unauthorized","message":"Please sign in again."}})"};
    });
    client->setTokens(QStringLiteral("access-1"), QStringLiteral("refresh-1"));
    // The first /me fails with access-1, the refresh succeeds, the retry fails again and its 401
    // is raised; a count of 2 shows there was no third try.
    const auto e = failureOf(client->get(QStringLiteral("/me")));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->status(), 401);
    EXPECT_EQ(peer->count("/me"), 2);
}

TEST_F(ApiClientTest, ARejectedRefreshEndsTheSessionOnceAndATimedOutOneKeepsIt)
{
    // Every request is refused, the refresh included.
    serve([](const TestHttpPeer::Request &r) {
        return r.path.endsWith("/auth/refresh") ? Answer{401, "{}"}
                                                : Answer{401, R"({"error":{"code":"unauthorized","message":"M"}})"};
    });
    int expired = 0;
    client->setOnExpired([&] { ++expired; });
    client->setTokens(QStringLiteral("access-1"), QStringLiteral("refresh-1"));
    const auto e = failureOf(client->get(QStringLiteral("/me")));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->code(), "unauthorized");
    // The rejected refresh calls onExpired once and clears both tokens, while the raised exception
    // is the original request's "unauthorized".
    EXPECT_EQ(expired, 1);
    EXPECT_FALSE(client->accessToken());
    EXPECT_FALSE(client->refreshToken());

    // Here the refresh gets no answer in time. A timed-out refresh is not a rejection, so
    // onExpired stays at 1 and refresh-1 is kept.
    serve([](const TestHttpPeer::Request &r) {
        return r.path.endsWith("/auth/refresh") ? Answer{200, "{}", 0, true} : Answer{401, "{}"};
    });
    client->setTimeoutMs(300);
    client->setOnExpired([&] { ++expired; });
    client->setTokens(QStringLiteral("access-1"), QStringLiteral("refresh-1"));
    EXPECT_TRUE(failureOf(client->get(QStringLiteral("/me"))));
    EXPECT_EQ(expired, 1);
    EXPECT_EQ(client->refreshToken(), QStringLiteral("refresh-1"));
}

TEST_F(ApiClientTest, BytesDownloadGivesNoneOn404)
{
    // Non-text bytes with an explicit length check that the download comes through byte for byte.
    const QByteArray jpeg("\xFF\xD8\xFF\xE0photo", 9);
    serve([&](const TestHttpPeer::Request &r) {
        return r.path.endsWith("/mine") ? Answer{200, jpeg, 0, false, "image/jpeg"} : Answer{404, "{}"};
    });
    client->setTokens(QStringLiteral("a"), QStringLiteral("r"));
    EXPECT_EQ(awaitTask(client->getBytes(QStringLiteral("/me/avatar/mine"))), jpeg);
    // A 404 yields an empty optional rather than an exception.
    EXPECT_FALSE(awaitTask(client->getBytes(QStringLiteral("/me/avatar"))));
}

TEST_F(ApiClientTest, CallsStillWaitingWhenTheClientGoesEndAsCancelled)
{
    // Every answer is held back 200 ms, so the client can be destroyed while the shared refresh is
    // pending.
    serve([](const TestHttpPeer::Request &r) {
        if (r.path.endsWith("/auth/refresh"))
            return Answer{200, R"({"accessToken":"a2","refreshToken":"r2"})", 200};
        return Answer{200, "{}", 200};
    });
    client->setTokens(std::nullopt, QStringLiteral("r1"));
    // Two calls wait for one refresh; the client is gone before it answers.
    auto first = client->get(QStringLiteral("/me"));
    auto second = client->get(QStringLiteral("/sync"));
    // Destroying the client while both calls wait must still end each task, with a "cancelled"
    // exception.
    client.reset();
    for (auto *task : {&first, &second}) {
        const auto e = failureOf(std::move(*task));
        ASSERT_TRUE(e);
        EXPECT_EQ(e->code(), "cancelled");
    }
}

TEST(ApiAddressTest, PlainHttpOnlyForThisComputer)
{
    struct Case {
        const char *base;
        bool ok;
    };
    // Plain http passes only for loopback hosts, by name or by address, while https passes for any
    // host. Other schemes and text that is not a URL fail.
    const Case cases[] = {
        {"https://api.kovani.example/api/v1", true}, {"http://127.0.0.1:8787/api/v1", true},
        {"http://localhost:8787/api/v1/", true},     {"http://[::1]:8787/api/v1", true},
        {"http://api.kovani.example/api/v1", false}, {"http://192.168.1.5:8787/api/v1", false},
        {"ftp://x.example/api/v1", false},           {"not a url", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.base);
        const ApiAddress::Checked checked = ApiAddress::check(QString::fromLatin1(c.base));
        // A checked address has a base or an error, never both and never neither.
        EXPECT_EQ(!checked.base.isEmpty(), c.ok) << checked.error.toStdString();
        EXPECT_EQ(checked.error.isEmpty(), c.ok);
    }
    // An accepted base loses its trailing slash.
    EXPECT_EQ(ApiAddress::check("http://localhost:8787/api/v1/").base, "http://localhost:8787/api/v1");
}

} // namespace
