// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli_io.h"

#include <QString>

#include <optional>

// Reading and writing the whole UTF-8 text of a file, or of the standard streams for "-".
namespace TextFiles {
// None with `error` set when the file cannot be read.
[[nodiscard]] std::optional<QString> read(const QString &path, CliIo &io, QString *error);
// Writes whole or not at all: a file is replaced only once all of it is on disk.
[[nodiscard]] bool write(const QString &path, const QString &text, CliIo &io, QString *error);
} // namespace TextFiles
