// SPDX-License-Identifier: GPL-3.0-or-later
// Every QML file the app can load at run time compiles, and every dialog it can open opens:
// a QML module that is not installed shows here rather than in front of a user.
#include "qml_warnings.h"
#include "ui_rig.h"

#include <QDirIterator>
#include <QLibraryInfo>
#include <QQmlComponent>
#include <QQuickItem>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

QStringList qmlFilesUnder(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

// Compiling resolves every import and type of the file without creating anything.
QString compileErrors(QQmlEngine &engine, const QUrl &url)
{
    QQmlComponent component(&engine, url);
    return component.isError() ? component.errorString() : QString();
}

} // namespace

// The checks below must see a module that is not there, whether the file is compiled up front
// or loaded later by a screen (as a dialog's own files are).
TEST(QmlModules, AMissingModuleIsCaughtByBothChecks)
{
    UiRig rig;
    QTemporaryDir folder;
    const auto write = [&](const QString &name, const QByteArray &text) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return QUrl::fromLocalFile(file.fileName());
    };
    const QUrl missing = write(QStringLiteral("Missing.qml"), "import QtQuick\nimport Qt.labs.nosuchmodule\nItem {}\n");
    const QUrl host = write(QStringLiteral("Host.qml"), "import QtQuick\nItem { Loader { source: \"Missing.qml\" } }\n");

    EXPECT_TRUE(compileErrors(*rig.engine, missing).contains(u"not installed")) << qPrintable(compileErrors(*rig.engine, missing));

    QmlWarnings warnings;
    ASSERT_TRUE(rig.loadUrl(host));
    rig.settle();
    const QStringList lines = warnings.lines();
    EXPECT_TRUE(std::any_of(lines.cbegin(), lines.cend(), [](const QString &line) { return line.contains(u"not installed"); }))
        << qPrintable(lines.join(u'\n'));
}

TEST(QmlModules, EveryFileOfTheAppModuleCompiles)
{
    UiRig rig;
    const QStringList files = qmlFilesUnder(QStringLiteral(":/qt/qml/Kovani"));
    ASSERT_FALSE(files.isEmpty());
    for (const QString &file : files)
        EXPECT_EQ(compileErrors(*rig.engine, QUrl(QStringLiteral("qrc") + file)), QString()) << qPrintable(file);
}

// Where the desktop offers no dialog service (a plain X server, the offscreen platform), Qt Quick
// draws the file and folder dialogs with QML files of its own, which import further modules.
TEST(QmlModules, QtQuickOwnDialogFilesCompile)
{
    UiRig rig;
    const QString folder = QLibraryInfo::path(QLibraryInfo::QmlImportsPath) + QStringLiteral("/QtQuick/Dialogs/quickimpl/qml");
    QStringList files;
    for (const QString &file : qmlFilesUnder(folder)) {
        // Only the default look; the app never sets another style.
        if (!file.mid(folder.size()).contains(u'+'))
            files << file;
    }
    ASSERT_FALSE(files.isEmpty()) << "Qt Quick's dialog files are not installed in " << qPrintable(folder);
    for (const QString &file : files)
        EXPECT_EQ(compileErrors(*rig.engine, QUrl::fromLocalFile(file)), QString()) << qPrintable(file);
}

TEST(QmlModules, EveryFileDialogTheAppCanOpenOpens)
{
    struct Case
    {
        const char *name;
        const char *import;
        const char *type;
        const char *opener;
        const char *extra;
    };
    // The receipt picker's own dialog, then the dialog kinds a screen may use.
    const Case cases[] = {
        {"receipt picker", "Kovani", "ReceiptPicker {", "pick", ""},
        // Made before the host is in the window, as the rig does, so they are told their window.
        {"open file", "QtQuick.Dialogs", "FileDialog {", "open", "parentWindow: host.Window.window"},
        {"save file", "QtQuick.Dialogs", "FileDialog { fileMode: FileDialog.SaveFile;", "open",
         "parentWindow: host.Window.window"},
        {"folder", "QtQuick.Dialogs", "FolderDialog {", "open", "parentWindow: host.Window.window"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        UiRig rig;
        QmlWarnings warnings;
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("Host.qml")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("import QtQuick\nimport %1\nItem {\n  id: host\n  property alias dialog: dialog\n"
                                  "  %2 id: dialog; %3 }\n}\n")
                       .arg(QString::fromLatin1(c.import), QString::fromLatin1(c.type), QString::fromLatin1(c.extra))
                       .toUtf8());
        file.close();
        QQuickItem *host = rig.loadUrl(QUrl::fromLocalFile(file.fileName()));
        ASSERT_TRUE(host);
        QObject *dialog = host->property("dialog").value<QObject *>();
        ASSERT_TRUE(dialog);
        QMetaObject::invokeMethod(dialog, c.opener);
        rig.settle(300);
        for (const QString &line : warnings.lines()) {
            EXPECT_FALSE(line.contains(u"not installed") || line.contains(u"module") || line.contains(u"Cannot"))
                << qPrintable(line);
        }
        // The non-native dialog is a popup in the window's overlay with its folder listing.
        EXPECT_TRUE(rig.find(QStringLiteral("breadcrumbBar")) || rig.findText(QStringLiteral("Cancel")) ||
                    rig.findText(QStringLiteral("Open")) || rig.findText(QStringLiteral("Save")))
            << "the dialog did not show";
        rig.shot(QStringLiteral("dialog-") + QString::fromLatin1(c.name).replace(u' ', u'-'));
    }
}
