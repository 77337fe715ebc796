// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Turns the data file of earlier versions, which kept each record list of the ledger as one
// JSON text under a preference key, into the data file of this version, which keeps one row
// per record. The old file is only read. The new file is written under a temporary name,
// checked, and then renamed into place in one step, so that a crash or a failure at any
// point leaves the old file as the one to convert on the next open.
namespace LegacyConversion {

struct Outcome
{
    enum class Status { converted, damaged, failed };
    Status status = Status::failed;
    QString detail; // why the old file is damaged, or why the conversion failed
};

// Converts `oldPath` into `newPath`, which must not exist yet.
[[nodiscard]] Outcome convert(const QString &oldPath, const QString &newPath);

// The name the new file is written under until it is complete.
[[nodiscard]] QString temporaryPath(const QString &newPath);

} // namespace LegacyConversion
