// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "account/account_keys.h"
#include "context/auth_form.h"
#include "security/memory_secret_store.h"
#include "server_harness.h"

#include <QTest>

#include <gtest/gtest.h>

// The address of an in-process account service.
inline QString apiBaseOf(const ServerHarness &server)
{
    return QStringLiteral("http://127.0.0.1:%1/api/v1").arg(server.port);
}

// Lets the event loop run until the form's call has ended.
inline bool finished(const AuthForm &form)
{
    return QTest::qWaitFor([&] { return !form.busy(); }, 20000);
}

// A stored session that the service refuses: restoring it signs in, and the first call to the
// service ends the session as expired.
inline void seedRefusedSession(MemorySecretStore &vault)
{
    vault.seed(AccountKeys::refreshToken, QStringLiteral("revoked-token"));
    vault.seed(AccountKeys::user,
               QStringLiteral(R"({"id":1,"email":"asha@example.com","displayName":"Asha Rao","avatarUpdatedAt":null})"));
}

// An account that was registered but whose address is not confirmed yet.
inline void registerUnverified(ServerHarness &server, const QString &email, const QString &password)
{
    const HttpAnswer answer = server.post(QStringLiteral("/auth/register"), {{"displayName", "Asha Rao"},
                                                                           {"email", email},
                                                                           {"password", password},
                                                                           {"device", "Windows"}});
    EXPECT_EQ(answer.status, 200) << answer.body.toStdString();
}
