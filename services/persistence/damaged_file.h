// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// Moves a database file that cannot be used, with its -wal and -shm companions, to
// "<file>.damaged-<UTC time>" beside it so that nothing in it is lost and a fresh file
// can take its place. Never replaces an existing file. Returns the new path of the main
// file, or none with `error` set when it could not be moved.
[[nodiscard]] std::optional<QString> keepDamagedFile(const QString &filePath, QString *error);
