// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_files.h"

#include <QFile>
#include <QSaveFile>

namespace TextFiles {

std::optional<QString> read(const QString &path, CliIo &io, QString *error)
{
    if (path == QLatin1String("-"))
        return io.in.readAll();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, f.errorString());
        return std::nullopt;
    }
    return QString::fromUtf8(f.readAll());
}

bool write(const QString &path, const QString &text, CliIo &io, QString *error)
{
    if (path == QLatin1String("-")) {
        // Qt::endl adds the same final newline that a written file gets.
        io.out << text << Qt::endl;
        return true;
    }
    // QSaveFile writes to a separate file and replaces `path` only on commit.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, f.errorString());
        return false;
    }
    const QByteArray bytes = text.toUtf8() + '\n';
    // A short write or a failed commit leaves the old file as it was.
    if (f.write(bytes) != bytes.size() || !f.commit()) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, f.errorString());
        return false;
    }
    return true;
}

} // namespace TextFiles
