// SPDX-License-Identifier: GPL-3.0-or-later
#include "security/device_biometrics.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include "security/windows/windows_hello_biometrics.h"
#else
#include "security/polkit_biometrics.h"
#endif

// Chosen at build time: Windows uses Windows Hello, and every other platform uses polkit through
// pkcheck with the action id the build supplies as KOVANI_POLKIT_ACTION.
std::unique_ptr<DeviceBiometrics> DeviceBiometrics::platformDefault()
{
#ifdef Q_OS_WIN
    return std::make_unique<WindowsHelloBiometrics>();
#else
    return std::make_unique<PolkitBiometrics>(QStringLiteral(KOVANI_POLKIT_ACTION));
#endif
}
