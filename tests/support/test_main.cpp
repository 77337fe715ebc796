// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <ctime>

int main(int argc, char **argv)
{
    // Tests never touch the real user's data folder.
    QStandardPaths::setTestModeEnabled(true);
    // Day boundaries are local: without a zone from ctest, use one with daylight saving.
    if (qEnvironmentVariableIsEmpty("TZ")) {
        qputenv("TZ", "Europe/London");
        tzset();
    }
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kovani-tests"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
