// SPDX-License-Identifier: GPL-3.0-or-later
// Replays the request framing's fuzzing corpus with the fuzz target's own checks, so that an
// input that once broke the framing stays fixed.
#include "../../fuzz/request_reader_check.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

TEST(HttpCorpusTest, EveryInputIsFramedAlikeWholeAndInPieces)
{
    // The compiler names this file relative to the build folder, one level above this binary.
    const QString source = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).filePath(QString::fromUtf8(__FILE__));
    const QDir corpus(QFileInfo(source).dir().filePath(QStringLiteral("http_corpus")));
    const QStringList names = corpus.entryList(QDir::Files);
    ASSERT_FALSE(names.isEmpty()) << corpus.path().toStdString();
    for (const QString &name : names) {
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(RequestReaderCheck::holdsUp(file.readAll())) << name.toStdString();
    }
}

} // namespace
