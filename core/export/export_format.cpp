// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/export_format.h"

namespace ExportFormats {

QString label(ExportFormat format)
{
    // Any value other than pdf, which means csv, takes the second branch here and in the other two
    // functions.
    return format == ExportFormat::pdf ? QStringLiteral("PDF report") : QStringLiteral("CSV spreadsheet");
}

QString extension(ExportFormat format)
{
    return format == ExportFormat::pdf ? QStringLiteral("pdf") : QStringLiteral("csv");
}

QString mediaType(ExportFormat format)
{
    return format == ExportFormat::pdf ? QStringLiteral("application/pdf") : QStringLiteral("text/csv");
}

} // namespace ExportFormats
