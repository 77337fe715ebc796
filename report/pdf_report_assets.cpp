// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdf_report_assets.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>

namespace {

// The family of a font file. The font database keeps every registration, so each font is
// registered once per process, keyed by its bytes: the file is still read every time, and
// a file that went missing fails the report.
std::optional<QString> registeredFamily(const QString &path)
{
    static QHash<QByteArray, QString> registered;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray data = file.readAll();
    if (const auto it = registered.constFind(data); it != registered.constEnd())
        return *it;
    const int id = QFontDatabase::addApplicationFontFromData(data);
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty())
        return std::nullopt;
    registered.insert(data, families.first());
    return families.first();
}

// Every weight of one family; the family of the first file names them all.
std::optional<QString> loadFamily(const QDir &fonts, const QStringList &files)
{
    std::optional<QString> family;
    for (const QString &file : files) {
        const auto loaded = registeredFamily(fonts.filePath(file));
        if (!loaded)
            return std::nullopt;
        if (!family)
            family = loaded;
    }
    return family;
}

} // namespace

std::optional<PdfReportAssets> loadPdfReportAssets(const QString &root)
{
    // Fonts can only be registered in a GUI application.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return std::nullopt;
    const QDir dir(root);
    const QDir fonts(dir.filePath(QStringLiteral("fonts")));
    const auto body = loadFamily(fonts, {QStringLiteral("PlusJakartaSans-Regular.ttf"),
                                         QStringLiteral("PlusJakartaSans-SemiBold.ttf"),
                                         QStringLiteral("PlusJakartaSans-Bold.ttf")});
    const auto display =
        loadFamily(fonts, {QStringLiteral("Sora-SemiBold.ttf"), QStringLiteral("Sora-Bold.ttf")});
    if (!body || !display)
        return std::nullopt;
    PdfReportAssets assets;
    assets.bodyFamily = *body;
    assets.displayFamily = *display;
    assets.tile = QImage(dir.filePath(QStringLiteral("brand/kovani-tile.png")));
    assets.logo = QImage(dir.filePath(QStringLiteral("brand/morvel-labs.png")));
    return assets;
}
