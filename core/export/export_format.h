// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The file kinds a period's transactions can be exported as, in the order the export sheet offers them.
enum class ExportFormat { pdf, csv };

namespace ExportFormats {
// "PDF report", "CSV spreadsheet".
[[nodiscard]] QString label(ExportFormat format);
// "pdf", "csv": the file name extension, without the dot.
[[nodiscard]] QString extension(ExportFormat format);
// "application/pdf", "text/csv".
[[nodiscard]] QString mediaType(ExportFormat format);
} // namespace ExportFormats
