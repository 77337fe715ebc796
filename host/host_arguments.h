// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <string>
#include <vector>

// The program's arguments as the app library receives them: the command line's words after the
// program path, each converted from UTF-16 to UTF-8. A word that is not valid UTF-16 (an unpaired
// surrogate) cannot be converted and becomes empty text rather than being dropped, so the
// positions of the others stay as they were.
namespace HostArguments {

[[nodiscard]] std::vector<std::string> toUtf8(const std::vector<std::u16string> &commandLine);
[[nodiscard]] QStringList toStringList(const std::vector<std::string> &utf8);

} // namespace HostArguments
