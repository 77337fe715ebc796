// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/damaged_file.h"

#include <QDateTime>
#include <QFile>

namespace {
// The SQLite companion suffixes that must move together with the main file.
const QString Companions[] = {QStringLiteral("-wal"), QStringLiteral("-shm")};

// True when the base name or either companion name is taken, so a target is used only when all
// three names are free.
bool anyExists(const QString &base)
{
    if (QFile::exists(base))
        return true;
    for (const QString &suffix : Companions) {
        if (QFile::exists(base + suffix))
            return true;
    }
    return false;
}
} // namespace

std::optional<QString> keepDamagedFile(const QString &filePath, QString *error)
{
    // With second precision, two calls within one second build the same base; the loop below then
    // appends -1, -2 and so on until a free name is found.
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    const QString base = filePath + QStringLiteral(".damaged-") + stamp;
    QString target = base;
    for (int n = 1; anyExists(target); ++n)
        target = base + QLatin1Char('-') + QString::number(n);

    QFile main(filePath);
    // When this rename fails nothing has moved; when a companion rename fails below, the main file
    // has already been moved.
    if (!main.rename(target)) {
        *error = QStringLiteral("%1 could not be moved to %2: %3").arg(filePath, target, main.errorString());
        return std::nullopt;
    }
    // The companions go along with the main file: a stale write-ahead log left behind would
    // be replayed into the fresh database.
    for (const QString &suffix : Companions) {
        QFile companion(filePath + suffix);
        if (companion.exists() && !companion.rename(target + suffix)) {
            *error = QStringLiteral("%1 could not be moved to %2: %3")
                         .arg(companion.fileName(), target + suffix, companion.errorString());
            return std::nullopt;
        }
    }
    return target;
}
