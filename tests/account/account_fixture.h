// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "account/auth_store.h"
#include "api/api_client.h"
#include "api/api_exception.h"
#include "await_task.h"
#include "fake_biometrics.h"
#include "persistence/memory_preference_store.h"
#include "recording_network.h"
#include "security/memory_secret_store.h"
#include "server/server_harness.h"

#include <gtest/gtest.h>

#include <memory>

// One run of the program: its client and session over the device's vault and preferences.
struct AppRun
{
    AppRun(RecordingNetwork &network, quint16 port, MemoryPreferenceStore &prefs, MemorySecretStore &vault,
           FakeBiometrics &biometrics);
    ApiClient client;
    AuthStore auth;
};

// A real account service on a loopback port and one device that talks to it.
class AccountTest : public ::testing::Test
{
protected:
    static constexpr quint16 kClosedPort = 9; // nothing listens: requests fail as offline

    // Starts the program again on the same device, as after a restart.
    void restart(quint16 port = 0);
    // An account that exists and is verified; its password is "password1".
    QJsonObject account(const QString &email) { return server.signUp(email); }
    void signIn(const QString &email, const QString &password = QStringLiteral("password1"));
    // The access token of a fresh session of `email` on another device.
    QString otherDeviceToken(const QString &email);
    // Runs `task`, expecting ApiException with `code`; yields it for further checks.
    ApiException expectApiError(QCoro::Task<> task, const QString &code);

    AuthStore &auth() { return app->auth; }

    ServerHarness server{QStringLiteral("sqlite")};
    RecordingNetwork network;
    MemoryPreferenceStore prefs;
    MemorySecretStore vault;
    FakeBiometrics biometrics;
    std::unique_ptr<AppRun> app = std::make_unique<AppRun>(network, server.port, prefs, vault, biometrics);
};
