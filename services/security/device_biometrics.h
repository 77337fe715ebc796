// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

// The operating system's user verification: fingerprint, face, PIN or the account password,
// whatever the platform offers.
class DeviceBiometrics
{
public:
    virtual ~DeviceBiometrics() = default;

    // Whether the platform can verify the user on this device now; any failure yields false.
    virtual QCoro::Task<bool> isAvailable() = 0;
    // Shows the platform's prompt with `reason`; true only when the user passed. False at once
    // when verification is unavailable, and on any failure of the platform call.
    virtual QCoro::Task<bool> authenticate(QString reason) = 0;

    // The verification service of this platform.
    [[nodiscard]] static std::unique_ptr<DeviceBiometrics> platformDefault();
};
