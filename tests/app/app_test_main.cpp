// SPDX-License-Identifier: GPL-3.0-or-later
#include "theme/app_fonts.h"

#include <QGuiApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <ctime>

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    // Offscreen on the software renderer unless the run asks for another platform or backend
    // (the chart tests run again on OpenGL).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") && qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    if (qEnvironmentVariableIsEmpty("TZ")) {
        qputenv("TZ", "Europe/London");
        tzset();
    }
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kovani-tests"));
    const QStringList missing = AppFonts::load();
    if (!missing.isEmpty()) {
        fprintf(stderr, "fonts missing: %s\n", qPrintable(missing.join(u", ")));
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
