// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

#include <optional>

// The fonts and images the PDF report is drawn with. The fonts are registered with the
// application's font database; the images may be null (a missing image is left out).
struct PdfReportAssets
{
    QString bodyFamily;    // Plus Jakarta Sans
    QString displayFamily; // Sora
    QImage tile;           // the Kovani tile
    QImage logo;           // the maker's logo
};

// Where the bundled assets are: the program's own resources.
inline constexpr const char *kReportAssetRoot = ":/kovani";
// Loads the assets under `root` (fonts/… and brand/…). None when a font is missing or
// cannot be read (the report is never drawn in a substitute font), and outside a
// QGuiApplication, which registering fonts takes.
[[nodiscard]] std::optional<PdfReportAssets> loadPdfReportAssets(const QString &root = QString::fromLatin1(kReportAssetRoot));
