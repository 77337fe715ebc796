// SPDX-License-Identifier: GPL-3.0-or-later
#include "account_fixture.h"

#include "account/device_headers.h"

// Both members get the shared network and device stores, so a new AppRun sees the prefs and vault
// the last one left behind, as a restarted program would.
AppRun::AppRun(RecordingNetwork &network, quint16 port, MemoryPreferenceStore &prefs, MemorySecretStore &vault,
               FakeBiometrics &biometrics)
    : client(&network, QStringLiteral("http://127.0.0.1:%1/api/v1").arg(port), DeviceHeaders::provider(prefs)),
      auth(&client, &prefs, &vault, &biometrics)
{
}

void AccountTest::restart(quint16 port)
{
    network.settle();
    app.reset();
    // Port 0 means the harness server; kClosedPort gives a run whose requests fail as offline.
    app = std::make_unique<AppRun>(network, port ? port : server.port, prefs, vault, biometrics);
}

void AccountTest::signIn(const QString &email, const QString &password)
{
    awaitTask(auth().login(email, password));
    network.settle();
}

QString AccountTest::otherDeviceToken(const QString &email)
{
    // Signs in straight against the server, not through this device's client, so the device's own
    // session stays as it was.
    const HttpAnswer answer = server.post(QStringLiteral("/auth/login"),
                                          {{"email", email}, {"password", "password1"}, {"device", "Linux"}});
    // On a failed login the server's body is printed to explain it.
    EXPECT_EQ(answer.status, 200) << answer.body.toStdString();
    return answer.json().value(QLatin1String("accessToken")).toString();
}

ApiException AccountTest::expectApiError(QCoro::Task<> task, const QString &code)
{
    try {
        awaitTask(std::move(task));
    } catch (const ApiException &e) {
        EXPECT_EQ(e.code(), code) << e.toString().toStdString();
        return e;
    }
    // Reached when the task finished without throwing; the failure is recorded and the test goes
    // on.
    ADD_FAILURE() << "no ApiException, expected " << code.toStdString();
    return ApiException(0, QString(), QString());
}
