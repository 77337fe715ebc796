// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>

// What the kernel counts for this process: bytes handed to write calls, bytes sent towards
// the storage device (file data and the database's log alike), and resident memory.
namespace ProcessStats {

// A "name: value" line of a /proc/self file, or -1.
inline qint64 field(const char *file, QByteArrayView name)
{
    QFile f(QString::fromLatin1(file));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = f.readAll();
    for (const QByteArray &line : text.split('\n')) {
        if (line.startsWith(name) && line.size() > name.size() && line.at(name.size()) == ':')
            return line.mid(name.size() + 1).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

[[nodiscard]] inline qint64 bytesWritten() { return field("/proc/self/io", "wchar"); }
[[nodiscard]] inline qint64 bytesToStorage() { return field("/proc/self/io", "write_bytes"); }
// Resident memory in MiB (the status file counts kB).
[[nodiscard]] inline double residentMiB() { return double(field("/proc/self/status", "VmRSS")) / 1024.0; }

} // namespace ProcessStats
