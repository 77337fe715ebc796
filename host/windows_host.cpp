// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows_host.h"

#ifdef Q_OS_WIN
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QPointer>
#include <QWindow>

#include <cstdio>
#include <iostream>
#include <dwmapi.h>
#include <io.h>
#include <objbase.h>
#include <shellapi.h>
#include <windows.h>

namespace {

// Window attribute identifiers passed to DwmSetWindowAttribute for the dark frame and the corner
// preference, and the corner value that styleWindow writes.
constexpr DWORD kImmersiveDarkMode = 20;
constexpr DWORD kCornerPreference = 33;
constexpr DWORD kCornerRound = 2;

// Points a C stream at the console: when freopen cannot open the console output, the stream's file
// descriptor is duplicated from stdout's instead.
void reopen(FILE *stream)
{
    if (!freopen("CONOUT$", "w", stream))
        _dup2(_fileno(stdout), _fileno(stream));
}

// Reads the per-user app theme value; when it is absent or cannot be read as a DWORD the window is
// left as it is. A value of 0 turns the dark frame on, and any other value turns it off.
void applyTheme(HWND hwnd)
{
    DWORD light = 1;
    DWORD size = sizeof(light);
    if (RegGetValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
                     L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &light, &size) != ERROR_SUCCESS)
        return;
    const BOOL dark = light == 0 ? TRUE : FALSE;
    DwmSetWindowAttribute(hwnd, kImmersiveDarkMode, &dark, sizeof(dark));
}

// Reapplies the theme when Windows reports a colorization change for the one window it was made
// for. It always returns false, so Qt still handles every message.
class ColourChangeFilter final : public QAbstractNativeEventFilter
{
public:
    explicit ColourChangeFilter(QWindow *window) : m_window(window) {}
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "windows_generic_MSG" || !m_window)
            return false;
        const MSG *msg = static_cast<const MSG *>(message);
        if (msg->message == WM_DWMCOLORIZATIONCOLORCHANGED && msg->hwnd == reinterpret_cast<HWND>(m_window->winId()))
            applyTheme(msg->hwnd);
        return false;
    }

private:
    // Becomes null when the window is destroyed, after which the filter ignores all messages.
    QPointer<QWindow> m_window;
};

} // namespace

void WindowsHost::attachConsole()
{
    // Once the parent's console is attached the function returns here. A new console is allocated
    // only when there is no parent console and a debugger is present; otherwise nothing changes.
    if (AttachConsole(ATTACH_PARENT_PROCESS) || !IsDebuggerPresent())
        return;
    if (!AllocConsole())
        return;
    reopen(stdout);
    reopen(stderr);
    // Called after both streams are reopened, so the C++ standard streams stay synchronised with
    // the C streams.
    std::ios::sync_with_stdio();
}

WindowsHost::ComApartment::ComApartment()
{
    // CoUninitialize must balance a successful CoInitializeEx, so the result is kept for the
    // destructor.
    m_initialised = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
}

WindowsHost::ComApartment::~ComApartment()
{
    if (m_initialised)
        CoUninitialize();
}

std::vector<std::u16string> WindowsHost::commandLine()
{
    std::vector<std::u16string> out;
    int count = 0;
    // The returned array is freed with LocalFree. The cast is sound because wchar_t is 16 bits on
    // Windows.
    LPWSTR *words = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!words)
        return out;
    for (int i = 0; i < count; ++i)
        out.emplace_back(reinterpret_cast<const char16_t *>(words[i]));
    LocalFree(words);
    return out;
}

void WindowsHost::styleWindow(QWindow &window)
{
    const HWND hwnd = reinterpret_cast<HWND>(window.winId());
    applyTheme(hwnd);
    const DWORD corners = kCornerRound;
    DwmSetWindowAttribute(hwnd, kCornerPreference, &corners, sizeof(corners));
    // Each call installs one more application-wide filter, bound to this window.
    QCoreApplication::instance()->installNativeEventFilter(new ColourChangeFilter(&window));
}

#else

// On other platforms every entry point does nothing and commandLine is empty.
void WindowsHost::attachConsole() {}
WindowsHost::ComApartment::ComApartment() = default;
WindowsHost::ComApartment::~ComApartment() = default;
std::vector<std::u16string> WindowsHost::commandLine() { return {}; }
void WindowsHost::styleWindow(QWindow &) {}

#endif
