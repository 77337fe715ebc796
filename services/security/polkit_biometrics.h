// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "security/device_biometrics.h"

#include <QStringList>

// User verification on Linux through polkit: pkcheck asks the session's authentication agent
// to confirm the user. Unavailable when pkcheck is missing or polkit cannot be reached.
class PolkitBiometrics final : public DeviceBiometrics
{
public:
    static constexpr int kProbeTimeoutMs = 5000;

    // `actionId` is an action that asks the user for their own password (auth_self), never an
    // administrator's; `program` is the pkcheck to run, empty looks it up on the PATH.
    explicit PolkitBiometrics(QString actionId, QString program = {});

    QCoro::Task<bool> isAvailable() override;
    QCoro::Task<bool> authenticate(QString reason) override;

private:
    // pkcheck's exit code, or -1 when it could not be run or did not finish in time (< 0: no limit).
    QCoro::Task<int> run(QStringList extra, int timeoutMs);

    QString m_actionId;
    QString m_program;
};
