// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell_notification_area.h"

#include "fit_wide_text.h"

// The wide-character API throughout, whatever the build says.
#ifndef UNICODE
#define UNICODE
#endif
#include <windows.h>
#include <shellapi.h>

namespace {

constexpr wchar_t kWindowClass[] = L"KovaniNotificationArea";
constexpr wchar_t kTip[] = L"Kovani";
constexpr UINT kIconId = 1;
// The program icon in the executable's resources.
constexpr WORD kProgramIcon = 101;

// The module this code lives in (the app library), which the window class belongs to.
HINSTANCE thisModule()
{
    static const char anchor = 0;
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&anchor), &module);
    return module;
}

std::wstring systemMessage(DWORD code)
{
    wchar_t *text = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                            | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, code, 0, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
    std::wstring message = length ? std::wstring(text, length) : L"error " + std::to_wstring(code);
    if (text)
        LocalFree(text);
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' || message.back() == L'.'))
        message.pop_back();
    return message;
}

void fail(std::wstring *error, std::wstring text)
{
    if (error)
        *error = std::move(text);
}

// The executable's icon at the size Windows draws it; null when it has none (a test program).
HICON loadProgramIcon(int widthMetric, int heightMetric)
{
    return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kProgramIcon), IMAGE_ICON,
                                         GetSystemMetrics(widthMetric), GetSystemMetrics(heightMetric),
                                         LR_DEFAULTCOLOR));
}

// Windows' generic program icon in place of a missing one; shared, so never destroyed.
HICON orGeneric(void *icon)
{
    return icon ? static_cast<HICON>(icon) : LoadIconW(nullptr, IDI_APPLICATION);
}

NOTIFYICONDATAW iconData(HWND window)
{
    NOTIFYICONDATAW data = {};
    data.cbSize = sizeof(data);
    data.hWnd = window;
    data.uID = kIconId;
    return data;
}

} // namespace

ShellNotificationArea::~ShellNotificationArea()
{
    close();
}

bool ShellNotificationArea::open(std::wstring *error)
{
    if (m_iconShown)
        return true;
    if (!m_window) {
        WNDCLASSEXW windowClass = {};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = thisModule();
        windowClass.lpszClassName = kWindowClass;
        if (!RegisterClassExW(&windowClass)) {
            const DWORD code = GetLastError();
            if (code != ERROR_CLASS_ALREADY_EXISTS) {
                fail(error, L"cannot register the notification window: " + systemMessage(code));
                return false;
            }
        }
        // Message-only: never shown, never in the taskbar, only there to own the icon.
        HWND window = CreateWindowExW(0, kWindowClass, kTip, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, thisModule(),
                                      nullptr);
        if (!window) {
            fail(error, L"cannot create the notification window: " + systemMessage(GetLastError()));
            return false;
        }
        m_window = window;
        m_icon = loadProgramIcon(SM_CXSMICON, SM_CYSMICON);
        m_largeIcon = loadProgramIcon(SM_CXICON, SM_CYICON);
    }
    return addIcon(error);
}

bool ShellNotificationArea::addIcon(std::wstring *error)
{
    NOTIFYICONDATAW data = iconData(static_cast<HWND>(m_window));
    data.uFlags = NIF_ICON | NIF_TIP | NIF_SHOWTIP;
    data.hIcon = orGeneric(m_icon);
    fitWideText(kTip, data.szTip);
    if (!Shell_NotifyIconW(NIM_ADD, &data)) {
        // The icon may still be there from before Explorer lost track of it; start afresh once.
        Shell_NotifyIconW(NIM_DELETE, &data);
        if (!Shell_NotifyIconW(NIM_ADD, &data)) {
            fail(error, L"the Windows notification area refused the icon (is the taskbar running?)");
            return false;
        }
    }
    data.uVersion = NOTIFYICON_VERSION_4;
    Shell_NotifyIconW(NIM_SETVERSION, &data);
    m_iconShown = true;
    return true;
}

bool ShellNotificationArea::show(const std::wstring &title, const std::wstring &body, std::wstring *error)
{
    if (!open(error))
        return false;
    NOTIFYICONDATAW data = iconData(static_cast<HWND>(m_window));
    data.uFlags = NIF_INFO;
    fitWideText(title, data.szInfoTitle);
    fitWideText(body, data.szInfo);
    // The program's icon in the notification, large where Windows draws it large; quiet hours
    // and presentations hold it back as the user asked.
    data.dwInfoFlags = NIIF_USER | NIIF_LARGE_ICON | NIIF_RESPECT_QUIET_TIME;
    data.hBalloonIcon = orGeneric(m_largeIcon);
    if (Shell_NotifyIconW(NIM_MODIFY, &data))
        return true;
    // Explorer restarted and forgot the icon: put it up again and try once more.
    m_iconShown = false;
    if (!addIcon(error))
        return false;
    if (Shell_NotifyIconW(NIM_MODIFY, &data))
        return true;
    fail(error, L"the Windows notification area did not take the notification");
    return false;
}

void ShellNotificationArea::close()
{
    if (m_iconShown) {
        NOTIFYICONDATAW data = iconData(static_cast<HWND>(m_window));
        Shell_NotifyIconW(NIM_DELETE, &data);
        m_iconShown = false;
    }
    if (m_window) {
        DestroyWindow(static_cast<HWND>(m_window));
        m_window = nullptr;
    }
    // Icons loaded from a resource at a given size are this object's own and must be freed.
    for (void *icon : {m_icon, m_largeIcon})
        if (icon)
            DestroyIcon(static_cast<HICON>(icon));
    m_icon = m_largeIcon = nullptr;
}
