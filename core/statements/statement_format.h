// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The kinds of statement file Kovani reads. QFX is OFX with a bank's extra tags.
enum class StatementFormat { csv, ofx, qif };

namespace StatementFormats {

// Told from the content, whatever the file is called: an OFX header, "<?OFX" or "<OFX>"
// near the start is OFX; a "!Type:", "!Account" or "!Option:" line is QIF; anything
// else is read as CSV.
[[nodiscard]] StatementFormat recognise(QStringView text);

[[nodiscard]] QString name(StatementFormat format); // "csv", "ofx", "qif"
[[nodiscard]] std::optional<StatementFormat> fromName(QStringView name);

} // namespace StatementFormats
