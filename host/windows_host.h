// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

class QWindow;

// What the program does on Windows before and around its window: a console for diagnostics,
// COM for the thread, the command line as the shell splits it, a dark or light system title
// bar area to match the user's app theme, and rounded corners. Elsewhere every call does nothing.
namespace WindowsHost {

// Writes to the console of the parent process, or to a new one when a debugger is attached.
void attachConsole();
// COM in a single-threaded apartment for the lifetime of the object.
class ComApartment
{
public:
    ComApartment();
    ~ComApartment();
    ComApartment(const ComApartment &) = delete;
    ComApartment &operator=(const ComApartment &) = delete;

private:
    bool m_initialised = false;
};
// The command line split the way the Windows shell does, program path first. Empty elsewhere.
[[nodiscard]] std::vector<std::u16string> commandLine();
// Dark frame attributes from "AppsUseLightTheme" and rounded corners, applied now and again
// whenever Windows reports a colour change.
void styleWindow(QWindow &window);

} // namespace WindowsHost
