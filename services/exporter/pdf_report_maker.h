// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "export/pdf_report_input.h"

#include <QByteArray>

#include <qcorotask.h>

#include <optional>

// Loads the report's assets and draws the PDF. Drawing needs the GUI module, which this
// layer does not use, so the app hands an implementation in.
class PdfReportMaker
{
public:
    virtual ~PdfReportMaker() = default;

    // The bytes of the PDF file, or none when an asset is missing or the writer failed.
    [[nodiscard]] virtual QCoro::Task<std::optional<QByteArray>> make(PdfReportInput input) = 0;
};
