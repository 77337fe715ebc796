// SPDX-License-Identifier: GPL-3.0-or-later
// Registration, verification, sign-in, password and profile endpoints over real HTTP.
#include "server_harness.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

// Each test runs once for every backend name from serverBackends(), and gtest builds a new fixture
// per test, so every test starts from its own ServerHarness for that backend.
class AccountFlowTest : public ::testing::TestWithParam<QString>
{
protected:
    ServerHarness h{GetParam()};

    // Returns the whole answer rather than a status, so callers can check the status, the error
    // code or the tokens from one call.
    HttpAnswer login(const QString &email, const QString &password)
    {
        return h.post(QStringLiteral("/auth/login"), {{"email", email}, {"password", password}, {"device", "Windows"}});
    }
};

TEST_P(AccountFlowTest, RegistrationNeedsTheEmailCodeBeforeSignIn)
{
    const HttpAnswer reg = h.post(QStringLiteral("/auth/register"),
                                  {{"displayName", " Asha "}, {"email", " Asha@Example.com "}, {"password", "password1"}});
    ASSERT_EQ(reg.status, 200);
    EXPECT_TRUE(reg.json().value("verificationRequired").toBool());
    const QString code = reg.json().value("devCode").toString();
    EXPECT_EQ(code.size(), 6);
    // In this harness the code is both answered as devCode and handed to the mailer, and the two
    // must be the same code.
    EXPECT_EQ(code, h.mailer->lastCodeFor("asha@example.com"));

    const HttpAnswer early = login("asha@example.com", "password1");
    EXPECT_EQ(early.status, 403);
    EXPECT_EQ(early.errorCode(), "email_not_verified");
    // Signing in before verifying sends a fresh code, which replaces the first one.
    const QString fresh = early.json()["error"].toObject()["devCode"].toString();
    EXPECT_EQ(fresh.size(), 6);

    EXPECT_EQ(h.post("/auth/verify-email", {{"email", "asha@example.com"}, {"code", "000000"}}).errorCode(),
              "invalid_code");
    // Codes are random, so the fresh one can equal the first by chance; only when they differ can
    // the test show that the first one no longer works.
    if (fresh != code) {
        EXPECT_EQ(h.post("/auth/verify-email", {{"email", "asha@example.com"}, {"code", code}}).errorCode(),
                  "invalid_code");
    }
    // The address is sent in a different case than at registration and still matches the account.
    const HttpAnswer verified = h.post("/auth/verify-email", {{"email", "ASHA@example.com"}, {"code", fresh}});
    ASSERT_EQ(verified.status, 200) << verified.body.toStdString();
    const QJsonObject user = verified.json()["user"].toObject();
    EXPECT_EQ(user["email"].toString(), "asha@example.com");
    EXPECT_EQ(user["displayName"].toString(), "Asha");
    EXPECT_TRUE(user["id"].isDouble());
    EXPECT_TRUE(user["avatarUpdatedAt"].isNull());
    EXPECT_GE(verified.json()["accessToken"].toString().size(), 43); // 256 bits in base64url
    EXPECT_GE(verified.json()["refreshToken"].toString().size(), 43);

    const HttpAnswer me = h.request("GET", "/me", {}, verified.json()["accessToken"].toString());
    EXPECT_EQ(me.status, 200);
    // The user from /me must equal the one answered at verification, field for field.
    EXPECT_EQ(me.json()["user"].toObject(), user);
    EXPECT_EQ(login("asha@example.com", "password1").status, 200);
}

TEST_P(AccountFlowTest, AnswersDoNotTellWhetherAnAccountExists)
{
    h.signUp("known@example.com");
    const QJsonObject body{{"displayName", "Someone"}, {"email", "known@example.com"}, {"password", "password2"}};
    // Registering an address that is taken must look exactly like registering a new one, or the
    // answer would reveal the account.
    const HttpAnswer again = h.post("/auth/register", body);
    const HttpAnswer fresh = h.post("/auth/register", {{"displayName", "New"}, {"email", "new@example.com"},
                                                       {"password", "password2"}});
    EXPECT_EQ(again.status, fresh.status);
    // Only the key sets are compared, since values such as codes differ between the two answers.
    EXPECT_EQ(again.json().keys(), fresh.json().keys());
    // The existing account keeps its password.
    EXPECT_EQ(login("known@example.com", "password1").status, 200);

    const HttpAnswer forgotKnown = h.post("/auth/forgot-password", {{"email", "known@example.com"}});
    const HttpAnswer forgotUnknown = h.post("/auth/forgot-password", {{"email", "nobody@example.com"}});
    EXPECT_EQ(forgotKnown.status, 200);
    EXPECT_EQ(forgotUnknown.status, 200);
    EXPECT_EQ(forgotKnown.json().keys(), forgotUnknown.json().keys());

    const HttpAnswer wrongPassword = login("known@example.com", "nope-nope");
    const HttpAnswer unknown = login("nobody@example.com", "nope-nope");
    EXPECT_EQ(wrongPassword.status, 401);
    EXPECT_EQ(unknown.status, 401);
    // The bodies are compared byte for byte, so even the message text must not differ between a
    // wrong password and an unknown account.
    EXPECT_EQ(wrongPassword.body, unknown.body);
}

TEST_P(AccountFlowTest, OutsideDevelopmentModeNoCodeIsAnswered)
{
    // A second harness built with false as its second argument; the mailer still gets a code, but
    // neither answer may carry it.
    ServerHarness production(GetParam(), false);
    const HttpAnswer reg = production.post("/auth/register", {{"displayName", "A"}, {"email", "a@example.com"},
                                                             {"password", "password1"}});
    EXPECT_TRUE(reg.json()["devCode"].isNull());
    EXPECT_FALSE(production.mailer->lastCodeFor("a@example.com").isEmpty());
    const HttpAnswer early = production.post("/auth/login", {{"email", "a@example.com"}, {"password", "password1"}});
    EXPECT_EQ(early.errorCode(), "email_not_verified");
    EXPECT_FALSE(early.json()["error"].toObject().contains("devCode"));
}

TEST_P(AccountFlowTest, CodesExpireAreSingleUseBoundToPurposeAndBurnAfterFiveGuesses)
{
    h.signUp("c@example.com");
    auto reset = [&](const QString &code) {
        return h.post("/auth/reset-password", {{"email", "c@example.com"}, {"code", code}, {"newPassword", "newpass99"}});
    };

    // Expiry: ten minutes.
    h.post("/auth/forgot-password", {{"email", "c@example.com"}});
    // Reset codes have eight characters, unlike the six of an e-mail verification code.
    QString code = h.mailer->lastCodeFor("c@example.com");
    EXPECT_EQ(code.size(), 8);
    // 601 seconds is one second past the ten minutes (600 s), so the code has just expired.
    h.clock.advanceSeconds(601);
    EXPECT_EQ(reset(code).errorCode(), "invalid_code");

    // Only the newest code is live, and it works once (in lower case too).
    h.post("/auth/forgot-password", {{"email", "c@example.com"}});
    const QString older = h.mailer->lastCodeFor("c@example.com");
    h.post("/auth/forgot-password", {{"email", "c@example.com"}});
    code = h.mailer->lastCodeFor("c@example.com");
    // As above, a random repeat would make the older code the live one, so it is only tried when
    // it differs.
    if (older != code) {
        EXPECT_EQ(reset(older).errorCode(), "invalid_code");
    }
    // The lower-cased code is accepted, then the same code fails on its second use.
    EXPECT_EQ(reset(code.toLower()).status, 200);
    EXPECT_EQ(reset(code).errorCode(), "invalid_code");
    EXPECT_EQ(login("c@example.com", "newpass99").status, 200);

    // Five wrong guesses burn the code.
    h.post("/auth/forgot-password", {{"email", "c@example.com"}});
    code = h.mailer->lastCodeFor("c@example.com");
    // The guesses have the same eight characters as a real code, so they fail as wrong codes
    // rather than as malformed input.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(reset(QStringLiteral("WRONG00%1").arg(i)).errorCode(), "invalid_code");
    // The right code is refused after five wrong guesses, so the guesses used it up.
    EXPECT_EQ(reset(code).errorCode(), "invalid_code");

    // A reset code does not verify an e-mail.
    h.post("/auth/register", {{"displayName", "D"}, {"email", "d@example.com"}, {"password", "password1"}});
    // The account is still unverified; the newest code it got is the reset code, which must not
    // count as an e-mail verification code.
    h.post("/auth/forgot-password", {{"email", "d@example.com"}});
    EXPECT_EQ(h.post("/auth/verify-email", {{"email", "d@example.com"}, {"code", h.mailer->lastCodeFor("d@example.com")}})
                  .errorCode(),
              "invalid_code");
}

TEST_P(AccountFlowTest, SignInFailuresAreLimitedPerAccountAndPerAddress)
{
    h.signUp("r@example.com");
    // Ten failures are answered normally; the eleventh attempt is refused even with the right
    // password.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(login("r@example.com", "wrong-password").status, 401);
    EXPECT_EQ(login("r@example.com", "password1").errorCode(), "too_many_attempts");
    // Fifteen minutes and one second later the lock has lapsed.
    h.clock.advanceSeconds(15 * 60 + 1);
    EXPECT_EQ(login("r@example.com", "password1").status, 200);

    // Many accounts guessed from one address.
    for (int i = 0; i < 50; ++i)
        login(QStringLiteral("guess%1@example.com").arg(i), "wrong-password");
    // Fifty failures on other, unknown addresses from the same client lock out this account's
    // correct password again, showing a limit counted per address.
    EXPECT_EQ(login("r@example.com", "password1").errorCode(), "too_many_attempts");
}

TEST_P(AccountFlowTest, PasswordChangeAndResetEndEverySession)
{
    // Two separate sessions of one account; both must end when the password changes.
    const QJsonObject first = h.signUp("p@example.com");
    const QJsonObject second = login("p@example.com", "password1").json();
    const QString access = first["accessToken"].toString();

    EXPECT_EQ(h.post("/me/password", {{"currentPassword", "bad-password"}, {"newPassword", "another99"}}, access).errorCode(),
              "wrong_password");
    // "short" has five characters and is refused as weak before anything changes.
    EXPECT_EQ(h.post("/me/password", {{"currentPassword", "password1"}, {"newPassword", "short"}}, access).errorCode(),
              "weak_password");
    EXPECT_EQ(h.post("/me/password", {{"currentPassword", "password1"}, {"newPassword", "another99"}}, access).status, 200);
    // After the change, both access tokens, the second session's refresh token and the old
    // password all stop working.
    EXPECT_EQ(h.request("GET", "/me", {}, access).status, 401);
    EXPECT_EQ(h.request("GET", "/me", {}, second["accessToken"].toString()).status, 401);
    EXPECT_EQ(h.post("/auth/refresh", {{"refreshToken", second["refreshToken"]}}).status, 401);
    EXPECT_EQ(login("p@example.com", "password1").status, 401);

    const QJsonObject third = login("p@example.com", "another99").json();
    h.post("/auth/forgot-password", {{"email", "p@example.com"}});
    EXPECT_EQ(h.post("/auth/reset-password", {{"email", "p@example.com"}, {"code", h.mailer->lastCodeFor("p@example.com")},
                                              {"newPassword", "third-one"}})
                  .status,
              200);
    // A reset by e-mail code ends the session opened with the changed password too.
    EXPECT_EQ(h.request("GET", "/me", {}, third["accessToken"].toString()).status, 401);
}

TEST_P(AccountFlowTest, NameAndPhoto)
{
    const QString access = h.signUp("n@example.com")["accessToken"].toString();
    // A name of only blanks is refused.
    EXPECT_EQ(h.request("PATCH", "/me", R"({"displayName":"  "})", access).errorCode(), "invalid_name");
    EXPECT_EQ(h.request("PATCH", "/me", R"({"displayName":"Nila R"})", access).json()["user"].toObject()["displayName"],
              "Nila R");

    EXPECT_EQ(h.request("GET", "/me/avatar", {}, access).status, 404);
    // Only the first four bytes are a JPEG signature and the rest is filler, yet the upload below
    // is accepted.
    const QByteArray jpeg = QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(100, 'x');
    auto put = [&](const QByteArray &bytes) {
        return h.request("PUT", "/me/avatar", R"({"image":")" + bytes.toBase64() + R"("})", access);
    };
    EXPECT_EQ(put("GIF89a-not-a-jpeg").errorCode(), "invalid_image");
    // "***" is not base64, so the image cannot be decoded at all.
    EXPECT_EQ(h.request("PUT", "/me/avatar", R"({"image":"***"})", access).errorCode(), "invalid_image");
    // Over 2 MiB of decoded image is refused with 413.
    EXPECT_EQ(put(QByteArray("\xFF\xD8\xFF", 3) + QByteArray(2 * 1024 * 1024, 'x')).status, 413);

    const HttpAnswer first = put(jpeg);
    ASSERT_EQ(first.status, 200);
    const QString stamp1 = first.json()["user"].toObject()["avatarUpdatedAt"].toString();
    EXPECT_FALSE(stamp1.isEmpty());
    // The stored photo comes back byte for byte as uploaded.
    EXPECT_EQ(h.request("GET", "/me/avatar", {}, access).body, jpeg);
    const QString stamp2 = put(jpeg).json()["user"].toObject()["avatarUpdatedAt"].toString();
    // Uploading the same bytes again still moves the stamp.
    EXPECT_NE(stamp1, stamp2);

    // Deleting clears the stamp, and the photo request then answers the no_avatar code instead of
    // an image.
    EXPECT_TRUE(h.request("DELETE", "/me/avatar", "{}", access).json()["user"].toObject()["avatarUpdatedAt"].isNull());
    EXPECT_EQ(h.request("GET", "/me/avatar", {}, access).errorCode(), "no_avatar");
}

TEST_P(AccountFlowTest, DeletingTheAccountErasesItAfterThePasswordCheck)
{
    const QString access = h.signUp("del@example.com")["accessToken"].toString();
    // Pushes a wallet so that the account holds data that deletion must erase.
    h.post("/sync", QJsonObject{{"since", QJsonValue()},
                                {"wallets", QJsonArray{QJsonObject{{"id", "w1"}, {"name", "Cash"}, {"currency", "INR"},
                                                                   {"updatedAt", "2026-12-15T08:00:00Z"}}}}},
           access);
    EXPECT_EQ(h.request("DELETE", "/me", R"({"password":"not-it-at-all"})", access).errorCode(), "wrong_password");
    EXPECT_EQ(h.request("DELETE", "/me", R"({"password":"password1"})", access).status, 200);
    EXPECT_EQ(h.request("GET", "/me", {}, access).status, 401);
    EXPECT_EQ(login("del@example.com", "password1").status, 401);

    // The address can be registered again, and a full pull from a null cursor finds no wallet, so
    // the old data went with the old account.
    const QString again = h.signUp("del@example.com")["accessToken"].toString();
    const QJsonObject pulled = h.post("/sync", {{"since", QJsonValue()}}, again).json();
    EXPECT_TRUE(pulled["wallets"].toArray().isEmpty());
}

// Each instance is named after its backend, so a failure shows which backend broke.
INSTANTIATE_TEST_SUITE_P(Backends, AccountFlowTest, ::testing::ValuesIn(serverBackends().toVector()),
                         [](const auto &info) { return info.param.toStdString(); });

} // namespace
