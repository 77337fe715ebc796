// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Plain C++ without Qt, so that the mingw-w64 compiler can build it on its own.
#include <string>

// Notifications through the Windows shell: an icon in the taskbar's notification area, owned by
// a message-only window, that shows each notification as a balloon (a toast in the notification
// centre on Windows 10 and 11). The icon is the program's own, icon group 101 of the executable,
// and it goes again with this object. Use from the thread that runs the window's messages.
class ShellNotificationArea
{
public:
    ShellNotificationArea() = default;
    ~ShellNotificationArea();
    ShellNotificationArea(const ShellNotificationArea &) = delete;
    ShellNotificationArea &operator=(const ShellNotificationArea &) = delete;

    // Puts the icon up if it is not there yet. False, saying why in `error`, when the shell
    // refuses it (no taskbar running, for example).
    bool open(std::wstring *error = nullptr);
    // Shows a notification; a title or body longer than the shell takes is cut with an ellipsis.
    // Puts the icon up again when the shell lost it (Explorer restarted).
    bool show(const std::wstring &title, const std::wstring &body, std::wstring *error = nullptr);

private:
    bool addIcon(std::wstring *error);
    void close();

    void *m_window = nullptr; // HWND
    void *m_icon = nullptr;   // HICON, small
    void *m_largeIcon = nullptr;
    bool m_iconShown = false;
};
