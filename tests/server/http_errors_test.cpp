// SPDX-License-Identifier: GPL-3.0-or-later
// Every failure answers with the error envelope: a code and a sentence for the user.
#include "server_harness.h"

#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Each case must answer its status and code, and a non-empty message as well.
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
    // The 70 KiB body of blanks is over the login route's size limit, so it gets 413 before any
    // JSON is parsed.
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
        // An empty QString sends no token, which the cases that are not signed in rely on.
        const HttpAnswer a = h.request(c.method, c.path, c.body, c.signedIn ? access : QString());
        EXPECT_EQ(a.status, c.status);
        EXPECT_EQ(a.errorCode(), c.code);
        EXPECT_FALSE(a.json()["error"].toObject()["message"].toString().isEmpty());
    }
    // A token the server never issued is refused like a missing one.
    EXPECT_EQ(h.request("GET", "/me", {}, "forged-token").status, 401);
}

// Thirty clients send a whole registration and drop the connection before reading the answer.
TEST(HttpErrorsTest, ClientsThatLeaveBeforeTheAnswerDoNotHurtTheService)
{
    ServerHarness h(QStringLiteral("sqlite"));
    const QByteArray body = R"({"displayName":"A","email":"gone@example.com","password":"password1"})";
    for (int i = 0; i < 30; ++i) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, h.port);
        ASSERT_TRUE(socket.waitForConnected(5000));
        socket.write("POST /api/v1/auth/register HTTP/1.1\r\nHost: x\r\nContent-Length: "
                     + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        socket.waitForBytesWritten(5000);
        // abort() closes at once without waiting for the answer.
        socket.abort();
        QCoreApplication::processEvents();
    }
    // Half a request, then silence, then gone.
    {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, h.port);
        ASSERT_TRUE(socket.waitForConnected(5000));
        socket.write("POST /api/v1/auth/login HTTP/1.1\r\nContent-Length: 500\r\n\r\n{\"em");
        // The socket goes out of scope here with 495 of the 500 promised body bytes never sent.
        socket.waitForBytesWritten(5000);
    }
    // Gives the server time to handle the dropped connections before it is checked.
    QTest::qWait(200);
    EXPECT_EQ(h.request("GET", "/me").status, 401);
    // Forgot-password answers 200 whether or not the address exists, so this checks only that the
    // service still answers.
    EXPECT_EQ(h.post("/auth/forgot-password", {{"email", "gone@example.com"}}).status, 200);
}

} // namespace
