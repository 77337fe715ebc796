// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QStringList>

// The text of a PDF as a reader would find and copy it, page by page, read with
// poppler's pdftotext in layout mode (a table row reads as one line). Runs of white space
// are one blank, so wrapped sentences match.
namespace PdfText {
// Empty when pdftotext is missing or fails (the test then says so).
[[nodiscard]] QStringList pages(const QByteArray &pdf);
// The whole text on one line.
[[nodiscard]] QString all(const QByteArray &pdf);
} // namespace PdfText
