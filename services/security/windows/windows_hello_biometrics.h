// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "security/device_biometrics.h"

// User verification on Windows through Windows Hello (fingerprint, face or the device PIN).
class WindowsHelloBiometrics final : public DeviceBiometrics
{
public:
    QCoro::Task<bool> isAvailable() override;
    QCoro::Task<bool> authenticate(QString reason) override;

    // The window the prompt belongs to, so it opens in front of it; 0 lets Windows choose.
    void setWindow(quintptr hwnd) { m_window = hwnd; }

private:
    quintptr m_window = 0;
};
