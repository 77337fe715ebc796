// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "export/pdf_report_input.h"
#include "pdf_report_assets.h"

#include <QByteArray>

#include <optional>

// The bytes of the PDF spending report of `input`: A4 pages with the key figures, a
// plain-language summary, spending by category, totals by day, month or year, and every
// transaction; page 2 on repeat a running header, every page ends with "Page N of M".
// None when the PDF writer fails. Needs a QGuiApplication.
[[nodiscard]] std::optional<QByteArray> buildPdfReport(const PdfReportAssets &assets, const PdfReportInput &input);
