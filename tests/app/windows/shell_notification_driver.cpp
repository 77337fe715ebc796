// SPDX-License-Identifier: GPL-3.0-or-later
// A small Windows program around the shell notification code, linked only to prove that it
// builds for Windows (tests/app/windows/windows_notifications_build_test.sh). Run on Windows, it
// shows one notification for ten seconds and prints why when the shell refuses it.
#include "shell_notification_area.h"

#include <windows.h>

#include <cstdio>

int main()
{
    ShellNotificationArea area;
    std::wstring error;
    if (!area.show(L"Kovani", L"Anything to add today?", &error)) {
        std::fwprintf(stderr, L"%ls\n", error.c_str());
        return 1;
    }
    Sleep(10'000);
    return 0;
}
