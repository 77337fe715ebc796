// SPDX-License-Identifier: GPL-3.0-or-later
// Every failure answers with the error envelope: a code and a sentence for the user.
#include "server_harness.h"

#include <gtest/gtest.h>

namespace {

TEST(HttpErrorsTest, BadRequestsGetTheEnvelope)
{
    ServerHarness h(QStringLiteral("sqlite"));
    const QString access = h.signUp("e@example.com")["accessToken"].toString();
    struct Case {
        const char *method;
        const char *path;
        QByteArray body;
        bool signedIn;
        int status;
        const char *code;
    };
    const Case cases[] = {
        {"GET", "/nothing-here", {}, false, 404, "not_found"},
        {"GET", "/auth/login", {}, false, 405, "method_not_allowed"},
        {"PUT", "/sync", "{}", true, 405, "method_not_allowed"},
        {"POST", "/auth/login", "{not json", false, 400, "invalid_json"},
        {"POST", "/auth/login", "[1,2]", false, 400, "invalid_json"},
        {"POST", "/auth/login", R"({"email":"e@example.com","password":5})", false, 400, "invalid_request"},
        {"POST", "/auth/register", R"({"displayName":"A","email":"no-at-sign","password":"password1"})", false, 400,
         "invalid_email"},
        {"POST", "/auth/register", R"({"displayName":"A","email":"a@b.co","password":"1234567"})", false, 400,
         "weak_password"},
        {"POST", "/auth/login", QByteArray(70 * 1024, ' '), false, 413, "payload_too_large"},
        {"GET", "/me", {}, false, 401, "unauthorized"},
        {"POST", "/sync", R"({"since":"abc"})", true, 400, "invalid_cursor"},
        {"POST", "/sync", R"({"since":null,"wallets":{}})", true, 400, "invalid_request"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.path);
        const HttpAnswer a = h.request(c.method, c.path, c.body, c.signedIn ? access : QString());
        EXPECT_EQ(a.status, c.status);
        EXPECT_EQ(a.errorCode(), c.code);
        EXPECT_FALSE(a.json()["error"].toObject()["message"].toString().isEmpty());
    }
    EXPECT_EQ(h.request("GET", "/me", {}, "forged-token").status, 401);
}

} // namespace
