// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_fonts.h"

#include "app_theme.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

QStringList AppFonts::load()
{
    // The static is initialised once per process, so later calls register nothing and return the
    // same list, while the default font below is set again on every call.
    static QStringList failed = [] {
        QStringList missing;
        const QDir fonts(QStringLiteral(":/kovani/fonts"));
        const QStringList files = fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name);
        for (const QString &name : files) {
            if (QFontDatabase::addApplicationFont(fonts.filePath(name)) < 0)
                missing << name;
        }
        // An empty or absent resource folder is reported by its own path, so a broken bundle never
        // yields an empty list.
        if (files.isEmpty())
            missing << fonts.path();
        return missing;
    }();
    QFont body(AppTheme::bodyFont());
    body.setPixelSize(14);
    QGuiApplication::setFont(body);
    return failed;
}
